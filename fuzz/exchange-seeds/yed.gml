Creator	"yFiles"
Version	"2.22"
graph
[
	hierarchic	1
	label	""
	directed	1
	node
	[
		id	0
		label	"Bratislava"
		graphics
		[
			x	120.0
			y	80.0
			w	30.0
			h	30.0
			type	"ellipse"
			fill	"#FFCC00"
			outline	"#000000"
		]
		LabelGraphics
		[
			text	"Bratislava"
			fontSize	12
			fontName	"Dialog"
			anchor	"c"
		]
	]
	node
	[
		id	1
		label	"Košice"
		graphics
		[
			x	412.5
			y	-36.25
			w	30.0
			h	30.0
			type	"rectangle"
		]
		LabelGraphics
		[
			text	"Košice"
		]
	]
	node
	[
		id	2
		label	""
		graphics
		[
			x	260.0
			y	300.0
		]
	]
	edge
	[
		source	0
		target	1
		graphics
		[
			fill	"#000000"
			targetArrow	"standard"
			Line
			[
				point
				[
					x	120.0
					y	80.0
				]
				point
				[
					x	412.5
					y	-36.25
				]
			]
		]
		LabelGraphics
		[
			text	"5"
		]
	]
	edge
	[
		source	1
		target	2
	]
	edge
	[
		source	0
		target	1
	]
]
