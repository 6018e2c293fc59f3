; Subclasses, the slots of inherited instance variables, class variables,
; :NEW and :ISNEW, redefinition and :SENDSUPER. P has X and Y; SUB adds Z.
; Lines of :SHOW that hold addresses are read from the queue and skipped.
% init: (setq *breakenable* nil)
% init: (defun drain (s) (let ((line (read-line s))) (cond (line (princ line) (terpri) (drain s)))))
% init: (defun skip-line (s) (if (read-line s) t))
% init: (class :answer :total '() '(ivartotal))
% init: (class :answer :selectors '() '((mapcar car messages)))
% init: (class :answer :cvals '() '(cvals))
% init: (setq p (class :new '(x y)))
% init: (p :answer :setx '(v) '((setq x v) self))
% init: (p :answer :getx '() '(x))
% init: (p :answer :getz '() '(z))
% init: (p :answer :hide '(x) '(x))
% init: (setq sub (class :new '(z) nil p))
% init: (sub :answer :setz '(v) '((setq z v) self))
% init: (sub :answer :sum '() '((+ x z)))
% init: (setq q (cons nil nil))
=== IVARTOTAL adds up along the chain
(list (object :total) (p :total) (sub :total) (class :total))
---
(0 2 3 7)
=== an instance of the subclass has X, Y and Z and answers P's methods
(progn (setq s (sub :new)) (s :setx 1) (s :setz 2) t)
(list (s :getx) (s :sum))
(eq (s :show q) s)
(skip-line q)
(drain q)
---
T
(1 3)
T
T
  Z = 2
  X = 1
  Y = NIL
NIL
=== a method sees the variables of its own class and above, not a subclass's
(progn (setq s (sub :new)) (s :setz 2) t)
(s :getz)
---
T
error: unbound variable - Z
=== a subclass method hides the superclass method of the same selector
(progn (setq s (sub :new)) (s :setx 6) t)
(eq (sub :answer :getx '() '((list 'sub x))) sub)
(s :getx)
((p :new) :getx)
---
T
T
(SUB 6)
NIL
=== assigning an instance variable changes only the receiver
(progn (setq a (p :new)) (setq b (p :new)) (a :setx 1) (b :setx 2) t)
(list (a :getx) (b :getx))
(eq (a :setx 3) a)
(list (a :getx) (b :getx))
---
T
(1 2)
T
(3 2)
=== a method parameter named like an instance variable is hidden by it
(progn (setq h (p :new)) (h :setx 5) t)
(h :hide 99)
---
T
5
=== a class variable is shared by all instances and by subclasses
(progn (setq c (class :new '(id) '(count))) t)
(progn (c :answer :isnew '() '((setq count (if count (1+ count) 1)) (setq id count))) t)
(progn (c :answer :count '() '(count)) (c :answer :id '() '(id)) t)
(progn (setq c1 (c :new)) (setq c2 (c :new)) t)
(list (c1 :id) (c2 :id) (c1 :count) (c2 :count))
(progn (setq d (class :new nil nil c)) (setq d1 (d :new)) t)
(list (d :total) (d1 :id) (c1 :count) (d1 :count))
(c :cvals)
(d :cvals)
---
T
T
T
T
(1 2 2 2)
T
(1 3 3 3)
#(3)
#()
=== show lists instance variables only, not class variables
(progn (setq c (class :new '(id) '(count))) (c :answer :set '() '((setq id 1) (setq count 2))) t)
(progn (setq c1 (c :new)) (c1 :set) (c1 :show q) t)
(skip-line q)
(drain q)
---
T
T
T
  ID = 1
NIL
=== new with arguments for a class without its own isnew fails in isnew
(p :new 1)
(sub :new 1 2)
---
error: too many arguments - (P :NEW 1)
error: too many arguments - (SUB :NEW 1 2)
=== the object exists before isnew rejects the arguments
(progn (setq meta (class :new nil nil class)) t)
(progn (setq k (meta :new '(a))) t)
(list (eq (k :class) meta) (meta :total) (k :total))
(progn (meta :answer :new '(&rest r) '((setq made (self :sendsuper :new)))) t)
(k :new 1)
(list (type-of made) (eq (made :class) k))
---
T
T
(T 7 1)
T
error: too many arguments - (K :NEW 1)
(:OBJECT T)
=== a user isnew takes the arguments of new and its value is dropped
(progn (setq pt (class :new '(x y))) t)
(progn (pt :answer :isnew '(a b) '((setq x a) (setq y b) 99)) t)
(progn (setq o2 (pt :new 3 4)) t)
(list (type-of o2) (eq (o2 :class) pt))
(progn (o2 :show q) (skip-line q))
(drain q)
(pt :new 3)
---
T
T
T
(:OBJECT T)
T
  X = 3
  Y = 4
NIL
error: too few arguments - (PT :NEW 3)
=== a user-defined new is followed by isnew with the same arguments
(progn (setq pt (class :new '(x y))) t)
(progn (pt :answer :isnew '(&rest a) '((setq x a))) t)
(progn (pt :answer :new '(v) '((setq y v) self)) t)
(progn (setq o2 (pt :new)) t)
(eq (o2 :new 7) o2)
(progn (o2 :show q) (skip-line q))
(drain q)
---
T
T
T
T
T
T
  X = (7)
  Y = 7
NIL
=== a new whose value is not an object is not followed by isnew
(progn (setq pt (class :new '(x))) (pt :answer :getx '() '(x)) t)
(progn (pt :answer :isnew '(&rest a) '((setq x a))) (pt :answer :new '(v) '(v)) t)
(progn (setq o2 (pt :new 1)) t)
(o2 :new 8)
(o2 :getx)
---
T
T
T
8
(1)
=== a redefined method is seen by existing instances and keeps its place
(progn (setq r (p :new)) (r :setx 1) t)
(p :selectors)
(eq (p :answer :getx '() '((list 'new x))) p)
(r :getx)
(p :selectors)
---
T
(:HIDE :GETZ :GETX :SETX)
T
(NEW 1)
(:HIDE :GETZ :GETX :SETX)
=== a method that redefines itself runs its old body to the end
(progn (p :answer :once '() '((p :answer :once '() '('second)) (gc) (list 'first (gc)))) t)
((p :new) :once)
((p :new) :once)
---
T
(FIRST NIL)
SECOND
=== sendsuper from B's method runs A's method for an instance of B
(progn (setq ca (class :new nil)) (ca :answer :m '() '('a)) t)
(progn (setq cb (class :new nil nil ca)) (cb :answer :m '() '((list 'b (self :sendsuper :m)))) t)
((cb :new) :m)
((ca :new) :m)
---
T
T
(B A)
A
=== sendsuper looks up above the receiver's class, not above the method's
(progn (setq ca (class :new nil)) (ca :answer :m '() '('a)) (ca :answer :who '() '(msgclass)) t)
(progn (setq cb (class :new nil nil ca)) (cb :answer :m '() '('b)) (cb :answer :n '() '((self :sendsuper :m))) t)
(progn (setq ck (class :new nil nil cb)) (ck :answer :m '() '((list 'k (self :sendsuper :m)))) t)
((cb :new) :n)
((ck :new) :n)
((ck :new) :m)
(eq ((ck :new) :sendsuper :who) ca)
---
T
T
T
A
B
(K B)
T
=== sendsuper passes the remaining arguments on
(progn (setq ca (class :new nil)) (ca :answer :add '(a b) '((+ a b))) t)
(progn (setq cb (class :new nil nil ca)) (cb :answer :add '(a b) '((* 10 (self :sendsuper :add a b)))) t)
((cb :new) :add 1 2)
((cb :new) :sendsuper :add 1 2)
((cb :new) :sendsuper :add 1)
---
T
T
30
3
error: too few arguments - ((CB :NEW) :SENDSUPER :ADD 1)
=== sendsuper errors: no method above, missing or bad selector
((object :new) :sendsuper :class)
((p :new) :sendsuper :getx)
((p :new) :sendsuper)
((p :new) :sendsuper 5)
---
error: no method for this message - ((OBJECT :NEW) :SENDSUPER :CLASS)
error: no method for this message - ((P :NEW) :SENDSUPER :GETX)
error: too few arguments - ((P :NEW) :SENDSUPER)
error: bad argument type - 5
