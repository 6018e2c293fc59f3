; A file round trip: write expressions with OPENO and PRINT, read them
; back with OPENI and READ. Run it with:  toval files
; It leaves the file planets.dat in the current folder.

(setq planets
      '((mercury 0.39 0) (venus 0.72 0) (earth 1.0 1) (mars 1.52 2)))

; Writing: one PRINT per expression, each on a line of its own.
(setq out (openo "planets.dat"))
(print "planets: name, distance from the sun in AU, moons" out)
(dolist (p planets) (print p out))
(close out)

; Reading: READ returns its second argument at the end of the file, here
; the symbol EOF, so the loop knows when to stop.
(setq in (openi "planets.dat"))
(setq title (read in 'eof))
(princ title)
(terpri)
(setq total-moons 0)
(do ((p (read in 'eof) (read in 'eof)))
    ((eq p 'eof))
  (princ "  ")
  (prin1 (car p))
  (princ " at ")
  (princ (cadr p))
  (princ " AU")
  (terpri)
  (setq total-moons (+ total-moons (nth 2 p))))
(close in)
(princ "moons in all: ")
(print total-moons)

; The same file line by line, as text.
(setq in (openi "planets.dat"))
(do ((line (read-line in) (read-line in))
     (count 0 (1+ count)))
    ((null line) (princ "lines: ") (print count)))
(close in)

; OPENI of a file that does not exist returns NIL instead of failing.
(princ "opening a missing file gives ")
(print (openi "no-such-file.dat"))
