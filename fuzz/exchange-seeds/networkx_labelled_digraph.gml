graph [
  directed 1
  node [
    id 0
    label "&#381;ilina"
    graphics [
      x 10
      y 20
    ]
  ]
  node [
    id 1
    label "Nitra &#38; <Trnava>"
    graphics [
      x -30.4
      y 40.6
    ]
  ]
  node [
    id 2
    label "b&#34;c"
    graphics [
      x 5
      y 5
    ]
  ]
  edge [
    source 0
    target 2
    weight 2.5
  ]
  edge [
    source 1
    target 1
    weight -1.25
  ]
  edge [
    source 2
    target 0
    weight 7
  ]
]
