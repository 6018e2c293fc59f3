; The graphics built-ins from Lisp: every one returns NIL, before a graphics
; mode too; the circles whose arithmetic would divide by zero and the aspect
; values outside 1..31 draw and return; the arguments are checked.
% init: (setq *breakenable* nil)
=== drawing before any graphics mode does nothing and returns NIL
(point 0 0)
(line 0 0 100 100)
(circle 50 50 10)
---
NIL
NIL
NIL
=== every mode value is accepted
(mapcar 'mode '(3 76 108 4 77 109 6 72 104 0 1 2 5 7 99 -1 3))
---
(NIL NIL NIL NIL NIL NIL NIL NIL NIL NIL NIL NIL NIL NIL NIL NIL NIL)
=== a drawing in both graphics modes
(mode 4)
(colors 82 0 1)
(line 0 0 319 199)
(colors 5 1 0)
(point 320 0)
(circle 160 100 60)
(mode 6)
(line -10 50 10 50)
(circle 320 100 2)
(circle 320 100 4)
(mode 3)
---
NIL
NIL
NIL
NIL
NIL
NIL
NIL
NIL
NIL
NIL
NIL
=== aspect values outside 1..31 and huge radii finish
(mode 4)
(aspect-ratio 0 0)
(circle 160 100 30)
(aspect-ratio -3 7)
(circle 160 100 30)
(aspect-ratio 1000 1)
(circle 160 100 30)
(aspect-ratio 1 1000)
(circle 160 100 30)
(circle 160 100 -1)
(circle 32767 -32768 32767)
(line -32768 -32768 32767 32767)
---
NIL
NIL
NIL
NIL
NIL
NIL
NIL
NIL
NIL
NIL
NIL
NIL
=== argument errors
(line 1 2 3)
(line 1 2 3 4 5)
(point 1 'y)
(circle 1 2 "r")
(mode 4 5)
(mode)
(colors 1 2)
(aspect-ratio 1)
(aspect-ratio 1 '(2))
---
error: too few arguments - (LINE 1 2 3)
error: too many arguments - (LINE 1 2 3 4 5)
error: bad argument type - Y
error: bad argument type - "r"
error: too many arguments - (MODE 4 5)
error: too few arguments - (MODE)
error: too few arguments - (COLORS 1 2)
error: too few arguments - (ASPECT-RATIO 1)
error: bad argument type - (2)
