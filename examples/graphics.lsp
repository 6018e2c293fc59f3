; Colour graphics: mode 4 (320 x 200, four colours), then mode 6
; (640 x 200, two colours). y = 0 is the bottom row.
; Run it with:  toval graphics
; In a terminal the picture is drawn with braille characters; press a key
; to go on. With TOVAL_SNAPSHOT=picture.png in the environment, a PNG of
; each picture is written when its mode is left (the second replaces the
; first):  TOVAL_SNAPSHOT=picture.png toval graphics

; A star of lines from the centre (cx, cy) out to a frame of the given
; half width and half height, every step pixels along its edges.
(defun star (cx cy w h step)
  (do ((x (- cx w) (+ x step))) ((> x (+ cx w)))
    (line cx cy x (+ cy h))
    (line cx cy x (- cy h)))
  (do ((y (- cy h) (+ y step))) ((> y (+ cy h)))
    (line cx cy (- cx w) y)
    (line cx cy (+ cx w) y)))

; Circles of growing radius around one centre.
(defun rings (cx cy from to step)
  (do ((r from (+ r step))) ((> r to))
    (circle cx cy r)))

; Mode 4: a frame, a star in colour 1, rings in colour 2, a sun in colour 3.
(mode 4)
(colors 1 1 0)
(line 0 0 319 0)
(line 319 0 319 199)
(line 319 199 0 199)
(line 0 199 0 0)
(star 100 100 60 60 12)
(colors 2 1 0)
(rings 230 100 10 60 10)
(colors 3 1 0)
(circle 270 170 15)
(circle 270 170 5)
(point 160 10)
(get-key)

; Mode 6: twice as many pixels across. The aspect ratio changes with the
; mode, so circles look round on a 4:3 screen (a snapshot, with one PNG
; pixel per screen pixel, shows them flattened).
(mode 6)
(colors 1 0 0)
(star 200 100 150 90 25)
(rings 480 100 20 90 14)
(get-key)

; Back to the text screen. The second snapshot is written here.
(mode 3)
(princ "Two pictures drawn.")
(terpri)
