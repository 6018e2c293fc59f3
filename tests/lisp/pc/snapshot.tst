; TOVAL_SNAPSHOT names the PNG written when a graphics mode is left and at
; exit in a graphics mode; a text screen writes none.
% init: (setq *breakenable* nil)
% env: TOVAL_SNAPSHOT=picture.png
=== no picture while only text modes were used
(mode 3)
(openi "picture.png")
---
NIL
NIL
=== leaving a graphics mode writes the picture
(mode 4)
(line 0 0 319 199)
(openi "picture.png")
(mode 3)
(null (openi "picture.png"))
---
NIL
NIL
NIL
NIL
NIL
=== the file is a PNG (its signature read as 7-bit text)
(mode 6)
(mode 3)
(progn (setq f (openi "picture.png")) t)
(list (read-char f) (read-char f) (read-char f) (read-char f))
---
NIL
NIL
T
(9 80 78 71)
