Creator "igraph version 0.10.2"
Version 1
graph
[
  directed 1
  node
  [
    id 0
    label "Žilina"
    x 10.4
    y 5
  ]
  node
  [
    id 1
    label "b&quot;c &amp; d"
    x -20
    y 60.6
  ]
  node
  [
    id 2
    label "Ťažký kôň"
    x 300.5
    y -7
  ]
  edge
  [
    source 0
    target 1
    weight 2
  ]
  edge
  [
    source 1
    target 2
    weight 3.5
  ]
  edge
  [
    source 2
    target 0
    weight -4
  ]
  edge
  [
    source 0
    target 1
    weight 7
  ]
  edge
  [
    source 2
    target 2
    weight 1
  ]
]
