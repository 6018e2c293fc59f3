; The text screen: 25 rows of 80 columns, row 0 at the top.
; Run it in a terminal with:  toval screen
; It draws a framed table of squares and cubes, a title and a status line
; in inverse video, then waits for a key.

(defun repeat-char (code count)
  (dotimes (i count) (write-char code)))

; A frame of + - | from (top, left) to (bottom, right).
(defun frame (top left bottom right)
  (set-cursor top left)
  (write-char #\+) (repeat-char #\- (- right left 1)) (write-char #\+)
  (do ((row (1+ top) (1+ row))) ((= row bottom))
    (set-cursor row left) (write-char #\|)
    (set-cursor row right) (write-char #\|))
  (set-cursor bottom left)
  (write-char #\+) (repeat-char #\- (- right left 1)) (write-char #\+))

; Writes text at (row, column), in inverse video when inverse is non-NIL.
(defun write-at (row column text inverse)
  (set-cursor row column)
  (set-inverse inverse)
  (princ text)
  (set-inverse nil))

; A number right-aligned in a field of width characters.
(defun write-number (n width)
  (repeat-char 32 (- width (flatc n)))
  (princ n))

(clear)
(frame 2 10 16 69)
(write-at 2 30 " Squares and cubes " t)
(write-at 4 20 "  n      n*n      n*n*n" nil)
(dotimes (i 10)
  (set-cursor (+ 5 i) 20)
  (write-number (1+ i) 3)
  (write-number (* (1+ i) (1+ i)) 9)
  (write-number (* (1+ i) (1+ i) (1+ i)) 11))

; The status line: the whole bottom row in inverse video.
(set-cursor 24 0)
(set-inverse t)
(clear-eol)
(princ " Press a key to go on")
(set-inverse nil)

(setq key (get-key))
(set-cursor 18 10)
(princ "The key's code was ")
(princ key)
(set-cursor 20 0)
