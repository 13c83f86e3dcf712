graph [
  edge [ source "b" target "a" value 2.5 ]
  node [ id "a" label "&#381;&amp;¾" ]
  node [ id "b" style [ a [ b [ ] ] ] w INF ]
]
graph [ ]
