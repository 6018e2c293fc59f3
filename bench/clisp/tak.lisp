;; tak: the triple-recursive TAK function (tak 18 12 6) = 7, repeated.
(defun tak (x y z)
  (if (not (< y x))
      z
      (tak (tak (- x 1) y z)
           (tak (- y 1) z x)
           (tak (- z 1) x y))))
(format t "tak ~a~%"
        (do ((i 0 (+ i 1))
             (s 0 (+ s (tak 18 12 6))))
            ((= i 20) s)))
