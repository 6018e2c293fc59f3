; Symbols, the Obarray, property lists and GENSYM.
% init: (setq *breakenable* nil)
=== INTERN and MAKE-SYMBOL
(intern "NIL")
(symbolp (make-symbol "NIL"))
(eq (make-symbol "NIL") nil)
(eq (intern "NEWNAME") (intern "NEWNAME"))
(eq (make-symbol "NEWNAME") (intern "NEWNAME"))
(eq (intern "car") 'car)
(eq (intern "CAR") 'car)
---
NIL
T
NIL
T
NIL
NIL
T
=== keywords evaluate to themselves, interned or not
:key
(setq k (make-symbol ":OTHER"))
(eq (eval k) k)
(boundp (make-symbol "PLAIN"))
---
:KEY
:OTHER
T
NIL
=== GENSYM counts from G1, takes a prefix or a new counter, and wraps at 16 bits
(gensym)
(gensym)
(gensym "X")
(gensym 100)
(gensym 32767)
(gensym)
(eq (gensym "Z") 'z101)
---
G1
G2
X3
X100
X32767
X-32768
NIL
=== GENSYM refuses other arguments
(gensym nil)
(gensym 'a)
---
error: bad argument type - NIL
error: bad argument type - A
=== SYMBOL-NAME is the print name itself, SYMBOL-VALUE sees bindings
(eq (symbol-name 'a) (symbol-name 'a))
(symbol-name 'abc)
(setq x 1)
(let ((x 2)) (symbol-value 'x))
(symbol-value 'x)
(symbol-name nil)
---
T
"ABC"
1
2
1
error: bad argument type - NIL
=== SYMBOL-VALUE of an unbound symbol is continuable
(setq *breakenable* t)
(symbol-value 'nothing-here)
(setq nothing-here 7)
(continue)
---
T
error: unbound variable - NOTHING-HERE
if continued: try evaluating symbol again
7
7
=== property lists keep new indicators in front
(putprop 's 1 'a)
(putprop 's 2 'b)
(symbol-plist 's)
(putprop 's 3 'a)
(symbol-plist 's)
(get 's 'a)
(get 's 'c)
(remprop 's 'c)
(symbol-plist 's)
(remprop 's 'a)
(symbol-plist 's)
---
1
2
(B 2 A 1)
3
(B 2 A 3)
3
NIL
NIL
(B 2 A 3)
NIL
(B 2)
=== property operations stop at a malformed list and take only symbols as indicators
(setf (symbol-plist 'p) '(a 1 b))
(get 'p 'b)
(putprop 'p 2 'b)
(symbol-plist 'p)
(get 'p 1)
(putprop 'p 1 "x")
---
(A 1 B)
NIL
2
(B 2 A 1 B)
error: bad argument type - 1
error: bad argument type - "x"
