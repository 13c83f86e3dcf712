Creator "Cytoscape"
Version 1.0
graph	[
	node	[
		root_index	-3
		id	-3
		graphics	[
			x	-45.0
			y	23.5
			w	35.0
			h	35.0
			fill	"#89d0f5"
			type	"ellipse"
			outline	"#000000"
			outline_width	0.0
		]
		label	"C"
	]
	node	[
		root_index	-2
		id	-2
		graphics	[
			x	110.0
			y	-60.0
			w	35.0
			h	35.0
			fill	"#89d0f5"
			type	"ellipse"
		]
		label	"B"
	]
	node	[
		root_index	-1
		id	-1
		graphics	[
			x	12.0
			y	140.0
		]
		label	"A"
	]
	edge	[
		root_index	-6
		target	-3
		source	-1
		graphics	[
			width	2.0
			fill	"#848484"
			type	"line"
			Line	[
			]
			source_arrow	0
			target_arrow	3
		]
		label	"A (interacts with) C"
		value	4
	]
	edge	[
		root_index	-5
		target	-2
		source	-1
		label	"A (interacts with) B"
		value	2.5
	]
]
