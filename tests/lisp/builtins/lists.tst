; List built-ins: the c...r paths, construction, walking, searching under the
; :TEST protocol, tree editing, destructive operations, mapping, predicates
; and the comparisons EQ, EQL and EQUAL.
% init: (setq *breakenable* nil)
=== c...r accessors follow their paths and stop at NIL
(car nil)
(cdr nil)
(car '(1 2))
(cdr '(1 . 2))
(caar '((1) 2))
(cadr '(1 2 3))
(cdar '((1 . 2)))
(cddr '(1 2 3))
(cadr '(1))
(cddr '(1))
(caar '(nil))
(cdar '(nil 1))
---
NIL
NIL
1
2
1
2
2
(3)
NIL
NIL
NIL
NIL
=== a c...r path that meets an atom with steps left fails
(cadr '(1 . 2))
(cdar '(1 2))
(caar '(a))
(cddr '(1 . 2))
(car 5)
(cdr 'a)
---
error: bad argument - (CADR (QUOTE (1 . 2)))
error: bad argument - (CDAR (QUOTE (1 2)))
error: bad argument - (CAAR (QUOTE (A)))
error: bad argument - (CDDR (QUOTE (1 . 2)))
error: bad argument type - 5
error: bad argument type - A
=== argument counts are checked
(car)
(car '(1) '(2))
(cons 1 2 3)
(cons 1)
(reverse)
(last '(1) 2)
---
error: too few arguments - (CAR)
error: too many arguments - (CAR (QUOTE (1)) (QUOTE (2)))
error: too many arguments - (CONS 1 2 3)
error: too few arguments - (CONS 1)
error: too few arguments - (REVERSE)
error: too many arguments - (LAST (QUOTE (1)) 2)
=== CONS, LIST and REVERSE make new lists
(cons 1 2)
(cons 1 nil)
(list)
(list 1 "a" 'b (list 2) 1.5)
(reverse '(1 2 3))
(reverse nil)
(reverse '(1 2 . 3))
(setq x '(1 2))
(eq (reverse (reverse x)) x)
(equal (reverse (reverse x)) x)
(reverse 5)
---
(1 . 2)
(1)
NIL
(1 "a" B (2) 1.500000)
(3 2 1)
NIL
(2 1)
(1 2)
NIL
T
error: bad argument type - 5
=== APPEND copies every argument, the last one included
(setq a '(1 2))
(setq b '(3 4))
(setq c (append a b))
(eq (cddr c) b)
(rplaca b 99)
c
(eq (append a) a)
(append)
(append nil nil)
(append nil '(1) nil '(2))
(append '(1 . 2) '(3))
(append '(1) '(2 . 3))
(append '(1) 5)
---
(1 2)
(3 4)
(1 2 3 4)
NIL
(99 4)
(1 2 3 4)
NIL
NIL
NIL
(1 2)
(1 3)
(1 2)
error: bad argument type - 5
=== LAST, NTH and NTHCDR walk the list
(last '(1 2 3))
(last '(1 2 . 3))
(last '(1))
(last nil)
(nth 0 '(a b c))
(nth 2 '(a b c))
(nth 5 '(1 2))
(nth 1 '(1 . 2))
(nth 3 '(1 . 2))
(nth 65536 '(a b))
(nthcdr 0 '(a b))
(nthcdr 1 '(a b))
(nthcdr 2 '(a b))
(nthcdr 5 '(a b))
(nthcdr 3 '(1 . 2))
---
(3)
3
(1)
NIL
A
C
NIL
2
2
A
(A B)
(B)
NIL
NIL
2
=== NTH and NTHCDR refuse an empty list and a negative index
(nth 0 nil)
(nthcdr 0 nil)
(nth 3 nil)
(nth -1 '(1 2))
(nthcdr -1 '(1 2))
(nth 65535 '(1 2))
(nth 'a '(1))
(nth 0 5)
---
error: bad argument - (NTH 0 NIL)
error: bad argument - (NTHCDR 0 NIL)
error: bad argument - (NTH 3 NIL)
error: bad argument - (NTH -1 (QUOTE (1 2)))
error: bad argument - (NTHCDR -1 (QUOTE (1 2)))
error: bad argument - (NTH 65535 (QUOTE (1 2)))
error: bad argument type - A
error: bad argument type - 5
=== LENGTH of lists, strings and arrays
(length nil)
(length '(1 2 3))
(length '(1 2 . 3))
(length "abcd")
(length "")
(length (make-array 5))
(length (make-array 0))
(length 5)
(length 'a)
(errset (length object) nil)
---
0
3
2
4
0
5
0
error: bad argument type - 5
error: bad argument type - A
NIL
=== MEMBER under the default test, :TEST and :TEST-NOT
(member 2 '(1 2 3))
(member 4 '(1 2 3))
(member "b" '("a" "b"))
(member 1.5 '(1 1.5))
(member '(a) '((a) b))
(member '(a) '((a) b) :test 'equal)
(member '(a) '((a) b) :test #'equal)
(member 1 '(1 1 2) :test-not 'eql)
(member 'a '(b a) :test 'eq)
(member 'a '(b a) :test #'eq)
(member 3 '(1 2 3 4) :test '<)
(member 1 '(1 2 . 3))
(member 3 '(1 2 . 3))
(member 1 nil)
(member 1 5)
---
(2 3)
NIL
("b")
(1.500000)
NIL
((A) B)
((A) B)
(2)
(A)
(A)
(4)
(1 2 . 3)
NIL
NIL
error: bad argument type - 5
=== keyword argument errors
(member 'a '(b a) :test)
(member 'a '(b a) :key 'eq)
(member 'a '(b a) :test 'eq :test 'eq)
(assoc 'a '((a . 1)) 'eq)
(remove 1 '(1) :test-not)
---
error: no value for keyword argument - (MEMBER (QUOTE A) (QUOTE (B A)) :TEST)
error: expecting :test or :test-not - (MEMBER (QUOTE A) (QUOTE (B A)) :KEY (QUOTE EQ))
error: too many arguments - (MEMBER (QUOTE A) (QUOTE (B A)) :TEST (QUOTE EQ) :TEST (QUOTE EQ))
error: expecting :test or :test-not - (ASSOC (QUOTE A) (QUOTE ((A . 1))) (QUOTE EQ))
error: no value for keyword argument - (REMOVE 1 (QUOTE (1)) :TEST-NOT)
=== the test function receives its two values in the documented order
(defun rec (a b) (setq log (cons (list a b) log)) nil)
(setq log nil)
(member 'i '(x y) :test 'rec)
(reverse log)
(setq log nil)
(assoc 'i '((x . 1) z (y . 2)) :test 'rec)
(reverse log)
(setq log nil)
(remove 'i '(x y) :test 'rec)
(reverse log)
(setq log nil)
(delete 'i (list 'x 'y) :test 'rec)
(reverse log)
(setq log nil)
(subst 'n 'o '(x) :test 'rec)
(reverse log)
(setq log nil)
(sublis '((k . v)) '(x) :test 'rec)
(reverse log)
---
REC
NIL
NIL
((I X) (I Y))
NIL
NIL
((I X) (I Y))
NIL
(X Y)
((I X) (I Y))
NIL
(X Y)
((I X) (I Y))
NIL
(X)
(((X) O) (X O) (NIL O))
NIL
(X)
(((X) K) (X K) (NIL K))
=== errors raised by a test function propagate
(member 1 '(1) :test 'atom)
(member 1 '(1) :test 'undefined-test)
(member 1 '(1) :test 5)
---
error: too many arguments - (MEMBER 1 (QUOTE (1)) :TEST (QUOTE ATOM))
error: unbound variable - UNDEFINED-TEST
error: bad function - (MEMBER 1 (QUOTE (1)) :TEST 5)
=== ASSOC skips elements that are not pairs
(assoc 'b '(a (b . 1)))
(assoc 'c '((a . 1) (b . 2)))
(assoc "k" '(("j" . 1) ("k" . 2)))
(assoc '(k) '(((k) . 1)) :test 'equal)
(assoc 1 '((1 . a) (2 . b)) :test-not 'eql)
(assoc 1 '(nil 1 (1 . x)))
(assoc 1 nil)
---
(B . 1)
NIL
("k" . 2)
((K) . 1)
(2 . B)
(1 . X)
NIL
=== SUBST copies the tree and tests every subtree, NIL tails included
(subst 'x nil '(a b))
(subst 'x 'b '(a b (b c) . b))
(subst 'new 'a 'a)
(subst 'new 'a 'b)
(subst 1 2.0 '(2.0 (3 2.0)))
(subst 'x '(b) '(a (b)) :test 'equal)
(subst 'x 1 '(1 2 1) :test-not 'eql)
(setq tr '(a (b)))
(eq (subst 'z 'q tr) tr)
(eq (cadr (subst 'z 'q tr)) (cadr tr))
(equal (subst 'z 'q tr) tr)
---
(A B . X)
(A X (X C) . X)
NEW
B
(1 (3 1))
(A X)
X
(A (B))
NIL
NIL
T
=== SUBLIS replaces subtrees found among the pairs
(sublis '((a . 1) (b . 2)) '(a b (a . c)))
(sublis '((a . 1)) 'a)
(sublis '((a . 1)) 'z)
(sublis '(x (b . 2)) '(b))
(sublis '(((a) . z)) '(x (a)) :test 'equal)
(sublis '((nil . end)) '(a b))
(sublis nil '(a))
(sublis 5 '(a))
---
(1 2 (1 . C))
1
Z
(2)
(X Z)
(A B . END)
(A)
error: bad argument type - 5
=== REMOVE makes a new list of the elements that do not pass
(remove 1 '(1 2 1 3))
(setq l '(1 2 3))
(remove 9 l)
(eq (remove 9 l) l)
(remove 1 '(1 2 . 3))
(remove 1 '(1 2 3) :test-not 'eql)
(remove 2 '(1 2 3) :test '<)
(remove "a" '("a" "b"))
(remove 1 nil)
l
---
(2 3)
(1 2 3)
(1 2 3)
NIL
(2)
(1)
(1 2)
("b")
NIL
(1 2 3)
=== DELETE unlinks cells of its argument and returns the first kept cell
(setq l (list 1 1 2 1 3))
(setq r (delete 1 l))
(eq r (cddr l))
l
(delete 1 (list 1 1))
(delete 5 nil)
(delete 2 (list 1 2 3) :test-not 'eql)
(setq m (list 1 2 3 2))
(delete 2 m)
m
---
(1 1 2 1 3)
(2 3)
T
(1 1 2 3)
NIL
NIL
(2)
(1 2 3 2)
(1 3)
(1 3)
=== RPLACA and RPLACD change the cell they are given
(setq p (list 1 2))
(rplaca p 'a)
(rplacd p 'b)
p
(eq (rplaca p 1) p)
(rplaca nil 1)
(rplacd nil 1)
(rplacd 5 1)
(rplaca p)
---
(1 2)
(A 2)
(A . B)
(A . B)
T
error: bad argument - (RPLACA NIL 1)
error: bad argument - (RPLACD NIL 1)
error: bad argument type - 5
error: too few arguments - (RPLACA P)
=== NCONC links its non-NIL arguments
(nconc nil '(1) nil '(2))
(nconc)
(nconc nil nil)
(setq a (list 1))
(setq b (list 2 3))
(nconc a b)
(eq (cdr a) b)
(nconc (list 1 2) 'x)
(nconc (cons 1 2) (list 3))
(setq q (list 1))
(nconc q (list 2) 5)
q
(setq cyc (list 1 2))
(eq (nconc cyc cyc) cyc)
(eq (cddr cyc) cyc)
---
(1 2)
NIL
NIL
(1)
(2 3)
(1 2 3)
T
error: bad argument type - X
(1 3)
(1)
error: bad argument type - 5
(1)
(1 2)
T
T
=== MAPCAR and MAPLIST collect, MAPC and MAPL return their first list
(mapcar '+ '(1 2 3) '(10 20))
(mapcar 'car '((a) (b)))
(mapcar '(lambda (x) (* x x)) '(1 2 3))
(mapcar 'list '(1 2) '(a b) '(x y z))
(mapcar '+ nil '(1))
(mapcar '+ '(1 2 . 3))
(mapcar '(lambda (&rest r) r) '(1 2) '(3 4))
(let ((k 10)) (mapcar (function (lambda (x) (+ x k))) '(1 2)))
(maplist 'length '(1 2 3))
(maplist 'append '(1 2) '(a b c))
(mapc 'print '(1 2))
(mapl 'print '(1 2))
(mapc 'print nil)
---
(11 22)
(A B)
(1 4 9)
((1 A X) (2 B Y))
NIL
(1 2)
((1 3) (2 4))
(11 12)
(3 2 1)
((1 2 A B C) (2 B C))
1
2
(1 2)
(1 2)
(2)
(1 2)
NIL
=== mapping errors
(mapcar 'car 5)
(mapcar '+ '(1) 5)
(mapcar '+)
(mapcar 'car '(1))
(mapc 'undefined-fn '(1))
---
error: bad argument type - 5
error: bad argument type - 5
error: too few arguments - (MAPCAR (QUOTE +))
error: bad argument type - 1
error: unbound variable - UNDEFINED-FN
=== node-kind predicates
(list (atom nil) (atom 'a) (atom 1) (atom "s") (atom '(1)))
(list (symbolp nil) (symbolp 'a) (symbolp 1) (symbolp "a") (symbolp '(a)))
(list (numberp 1) (numberp 1.5) (numberp 'a) (numberp nil) (numberp "1"))
(list (null nil) (not nil) (null 0) (not '(1)) (null 'a))
(list (listp nil) (listp '(1)) (listp 'a) (listp 1))
(list (consp nil) (consp '(1)) (consp 'a) (consp "x"))
(atom)
(null 1 2)
---
(T T T T NIL)
(T T NIL NIL NIL)
(T T NIL NIL NIL)
(T T NIL NIL NIL)
(T T NIL NIL)
(NIL T NIL NIL)
error: too few arguments - (ATOM)
error: too many arguments - (NULL 1 2)
=== BOUNDP sees LET bindings and global values
(boundp 'never-assigned)
(setq gx 1)
(boundp 'gx)
(let ((lx 1)) (boundp 'lx))
(boundp 'lx)
(boundp t)
(boundp :test)
(boundp nil)
(boundp 5)
---
NIL
1
T
T
NIL
T
T
error: bad argument type - NIL
error: bad argument type - 5
=== EQ, EQL and EQUAL
(list (eq 'a 'a) (eq "a" "a") (eql "a" "a") (eql "abc" "abd") (eq 1 1) (eql 1 1))
(list (eql 1 1.0) (eql 1.0 1.0) (eql '(1) '(1)) (eq nil nil) (eql nil 0))
(equal '(1 "a" (2.5)) '(1 "a" (2.5)))
(list (equal '(1 2) '(1 2 3)) (equal '(1 . 2) '(1 . 2)) (equal '(a (b (c))) '(a (b (d)))))
(list (equal nil nil) (equal (make-array 1) (make-array 1)) (equal 'a "A"))
(setq v (make-array 1))
(equal v v)
(equal '((1 2) (3 4)) '((1 2) (3 4)))
(equal '(1 (2 . 3)) '(1 (2 . 4)))
(eq 1)
---
(T NIL T NIL NIL T)
(NIL T NIL T NIL)
T
(NIL T NIL)
(T NIL NIL)
#(NIL)
T
T
NIL
error: too few arguments - (EQ 1)
=== construction survives collections while results grow
(setq src nil)
(dotimes (i 300) (setq src (cons i src)))
(length (setq sq (mapcar '(lambda (x) (list x (* x x))) src)))
(car sq)
(car (last sq))
(length (setq odd (remove 0 src :test '(lambda (a b) (evenp b)))))
(car odd)
(length (setq tree (subst 'z 5 (list src (list src src)) :test '(lambda (a b) (eql a b)))))
(length (car tree))
(nth 294 (car tree))
(nth 294 (cadr (cadr tree)))
(length (setq al (mapcar 'cons src (reverse src))))
(cdr (assoc 10 al))
(equal (sublis al src) (reverse src))
(equal (append src src) (nconc (reverse (reverse src)) (reverse (reverse src))))
(length (maplist '(lambda (l) (list (car l))) src))
(length (delete 0 (append src nil) :test '(lambda (a b) (oddp b))))
(length (reverse (list src src src)))
---
NIL
NIL
300
(299 89401)
(0 0)
150
299
2
300
Z
Z
300
289
T
T
300
150
3
