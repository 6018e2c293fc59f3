; The built-in classes as made at start-up, the arguments of the built-in
; methods, and classes that a program has damaged through CLASS methods that
; assign MESSAGES, SUPERCLASS, IVARCNT or IVARTOTAL.
% init: (setq *breakenable* nil)
% init: (defun pstr (x) (let ((s (cons nil nil))) (prin1 x s) (read-line s)))
% init: (defun drain (s) (let ((line (read-line s))) (cond (line (princ line) (terpri) (drain s)))))
% init: (defun skip-line (s) (if (read-line s) t))
% init: (class :answer :layout '() '((list (mapcar car messages) ivars cvars cvals ivarcnt ivartotal)))
% init: (class :answer :super '() '(superclass))
% init: (class :answer :setsuper '(s) '((setq superclass s) self))
% init: (class :answer :setmsgs '(m) '((setq messages m) self))
% init: (class :answer :setcnt '(n) '((setq ivarcnt n) self))
% init: (class :answer :settotal '(n) '((setq ivartotal n) self))
% init: (class :answer :entry '(s) '((assoc s messages)))
% init: (setq p (class :new '(x y)))
% init: (p :answer :getx '() '(x))
% init: (setq o (p :new))
% init: (setq q (cons nil nil))
=== CLASS and OBJECT as made at start-up
(class :layout)
(object :layout)
(list (eq (class :super) object) (object :super))
---
((:ENTRY :SETTOTAL :SETCNT :SETMSGS :SETSUPER :SUPER :LAYOUT :ANSWER :ISNEW :NEW) (MESSAGES IVARS CVARS CVALS SUPERCLASS IVARCNT IVARTOTAL) NIL NIL 7 7)
((:SENDSUPER :SHOW :CLASS :ISNEW) NIL NIL NIL 0 0)
(T NIL)
=== a class made by new: lists, an array per class variable, counts, superclass OBJECT
((class :new '(a b) '(c d)) :layout)
((class :new nil) :layout)
(eq ((class :new nil) :super) object)
(eq ((class :new nil nil p) :super) p)
---
(NIL (A B) (C D) #(NIL NIL) 2 2)
(NIL NIL NIL #() 0 0)
T
T
=== isnew of a class sent again gives it new variables; answer keeps its messages
(progn (setq k (class :new '(a))) (k :answer :m '() '(b)) (k :isnew '(a b) '(c)) t)
(k :layout)
---
T
((:M) (A B) (C) #(NIL) 2 2)
=== arguments of CLASS isnew
(class :new)
(class :new 5)
(class :new '(a) 5)
(class :new '(a) nil 5)
(class :new '(a) nil object 1)
---
error: too few arguments - (CLASS :NEW)
error: bad argument type - 5
error: bad argument type - 5
error: bad argument type - 5
error: too many arguments - (CLASS :NEW (QUOTE (A)) NIL OBJECT 1)
=== arguments of answer, isnew and class
(p :answer 5 nil nil)
(p :answer :m 5 nil)
(p :answer :m nil 5)
(p :answer :m nil)
(p :answer :m nil nil 1)
(o :isnew 1)
(o :class 1)
(eq (o :isnew) o)
---
error: bad argument type - 5
error: bad argument type - 5
error: bad argument type - 5
error: too few arguments - (P :ANSWER :M NIL)
error: too many arguments - (P :ANSWER :M NIL NIL 1)
error: too many arguments - (O :ISNEW 1)
error: too many arguments - (O :CLASS 1)
T
=== a message entry whose method is neither built in nor a list
(progn (setq k (class :new nil)) (setq i (k :new)) (k :setmsgs (list (cons :m 5) (cons :n nil) 7)) t)
(i :m)
(i :n)
(eq (i :class) k)
---
T
error: bad method - (I :M)
error: bad method - (I :N)
T
=== a class chain without isnew
(progn (setq k (class :new nil)) (k :setsuper nil) t)
(k :new)
---
T
error: no method for the isnew message - (K :NEW)
=== an instance variable count that is not a number
(progn (setq k (class :new '(a))) (k :answer :geta '() '(a)) (setq i (k :new)) t)
(eq (k :setcnt 'x) k)
(i :geta)
(i :show q)
(skip-line q)
(read-line q)
(eq (k :setcnt 1) k)
(i :geta)
(eq (k :settotal "1") k)
(k :new)
(class :new nil nil k)
---
T
T
error: bad value for instance variable count - A
error: bad value for instance variable count - (I :SHOW Q)
T
NIL
T
NIL
T
error: bad value for instance variable count - (K :NEW)
error: bad value for instance variable count - (CLASS :NEW NIL NIL K)
=== a count that cannot be an object's size is refused by new
(progn (setq k (class :new nil)) t)
(eq (k :settotal -1) k)
(k :new)
(eq (k :settotal 40000) k)
(k :new)
(eq (k :settotal 32767) k)
(k :new)
(eq (k :settotal 65538) k)
(eq ((k :new) :class) k)
---
T
T
error: bad value for instance variable count - (K :NEW)
T
error: bad value for instance variable count - (K :NEW)
T
error: bad value for instance variable count - (K :NEW)
T
T
=== a plain instance given as superclass has no counts
(class :new nil nil o)
---
error: bad value for instance variable count - (CLASS :NEW NIL NIL O)
=== class methods reached by an instance too small to be a class
(progn (setq k (class :new '(a))) (setq i (k :new)) (k :setsuper class) t)
(i :new)
(progn (setq out *standard-output*) (setq *standard-output* q) (errset (i :answer :m nil nil)) (setq *standard-output* out) t)
(equal (read-line q) (strcat "error: bad argument type - " (pstr i)))
---
T
error: bad value for instance variable count - (I :NEW)
T
T
=== a superclass chain that loops ends every lookup
(progn (setq k (class :new '(a))) (k :answer :geta '() '(a)) (k :answer :seta '(v) '((setq a v) self)) t)
(progn (k :answer :glob '() '(gv)) (setq gv 'global) (setq i (k :new)) t)
(eq (k :setsuper k) k)
(i :foo)
(i :geta)
(eq (i :seta 3) i)
(i :geta)
(i :glob)
(i :sendsuper :foo)
(i :show q)
---
T
T
T
error: no method for this message - (I :FOO)
NIL
T
3
GLOBAL
error: no method for this message - (I :SENDSUPER :FOO)
error: no method for this message - (I :SHOW Q)
=== show lists each class of a looping chain once
(progn (setq k (class :new '(a))) (setq j (class :new '(b) nil k)) (setq m (class :new '(c) nil j)) t)
(progn (setq i (k :new)) (setq jj (j :new)) (setq mm (m :new)) t)
(progn (k :setmsgs (list (object :entry :show))) (k :setsuper j) t)
(jj :foo)
(progn (mm :show q) (skip-line q))
(drain q)
(progn (jj :show q) (skip-line q))
(drain q)
(progn (i :show q) (skip-line q))
(drain q)
---
T
T
T
error: no method for this message - (JJ :FOO)
T
  C = NIL
  B = NIL
  A = NIL
NIL
T
  B = NIL
  A = NIL
NIL
T
  A = NIL
NIL
=== CLASS and OBJECT stay alive when nothing else holds them
(progn (setq c class) (c :answer :cut '() '((setq superclass nil) self)) t)
(progn (setq class nil) (setq object nil) (setq p nil) (setq o nil) (c :cut) (gc) t)
(progn (setq k (c :new '(a))) (gc) t)
(progn (k :answer :geta '() '(a)) (setq i (k :new)) (gc) t)
(list (i :geta) (eq (i :class) k) (k :layout))
(eq (i :show q) i)
(skip-line q)
(drain q)
---
T
T
T
T
(NIL T ((:GETA) (A) NIL #() 1 1))
T
T
  A = NIL
NIL
=== variable lists that loop are refused, not counted forever
(progn (setq l (list 'a)) (rplacd l l) t)
(class :new l)
(class :new nil l)
---
T
error: bad value for instance variable count - (CLASS :NEW L)
error: bad value for instance variable count - (CLASS :NEW NIL L)
=== a message list made circular ends the lookup
(progn (setq k (class :new nil)) (k :answer :m '() '('m)) (setq i (k :new)) t)
(progn (setq l (list (cons :a nil))) (rplacd l l) (k :setmsgs l) t)
(i :m)
(eq (i :class) k)
(progn (k :answer :m '() '('again)) (i :m))
---
T
T
error: no method for this message - (I :M)
T
AGAIN
