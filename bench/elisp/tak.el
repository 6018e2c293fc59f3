;;; -*- lexical-binding: t -*-
;; tak: the triple-recursive TAK function (tak 18 12 6) = 7, repeated.
(defun tak (x y z)
  (if (not (< y x))
      z
    (tak (tak (- x 1) y z)
         (tak (- y 1) z x)
         (tak (- z 1) x y))))
(let ((s 0))
  (dotimes (_ 20) (setq s (+ s (tak 18 12 6))))
  (princ (format "tak %d\n" s)))
