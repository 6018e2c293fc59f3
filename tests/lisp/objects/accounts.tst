; A small class hierarchy as a user writes it: accounts with deposit and
; withdraw, and savings accounts that add interest through :SENDSUPER.
% init: (setq *breakenable* nil)
% file accounts.lsp
; Every account has an owner and a balance; the class counts its accounts.
(setq account (class :new '(owner balance) '(opened)))
(account :answer :isnew '(name amount)
  '((setq owner name)
    (setq balance amount)
    (setq opened (if opened (1+ opened) 1))
    self))
(account :answer :balance '() '(balance))
(account :answer :opened '() '(opened))
(account :answer :deposit '(amount)
  '((setq balance (+ balance amount))
    self))
(account :answer :withdraw '(amount)
  '((cond ((> amount balance) (error "insufficient funds" amount)))
    (setq balance (- balance amount))
    self))
(account :answer :statement '()
  '((princ owner) (princ ": ") (prin1 balance) (terpri)
    self))

; A savings account pays interest, in percent, on deposits and on demand.
(setq savings (class :new '(rate) nil account))
(savings :answer :isnew '(name amount percent)
  '((setq rate percent)
    (self :sendsuper :isnew name amount)))
(savings :answer :deposit '(amount)
  '((self :sendsuper :deposit (+ amount (/ (* amount rate) 100)))))
(savings :answer :add-interest '()
  '((self :sendsuper :deposit (/ (* balance rate) 100))))

(defun total (accounts)
  (let ((sum 0))
    (dolist (a accounts sum)
      (setq sum (+ sum (a :balance))))))

(setq alice (account :new "Alice" 100))
(setq bob (savings :new "Bob" 200 5))
% end
% args: accounts
=== deposits, withdrawals, interest and a shared counter
(alice :balance)
((alice :deposit 50) :balance)
((alice :withdraw 30) :balance)
(alice :withdraw 500)
(alice :balance)
(bob :balance)
((bob :deposit 100) :balance)
((bob :add-interest) :balance)
((bob :withdraw 20) :balance)
(bob :withdraw 1000)
(list (alice :opened) (bob :opened))
(mapcar '(lambda (a) (a :balance)) (list alice bob))
(total (list alice bob))
(progn (alice :statement) (bob :statement) t)
(list (eq (bob :class) savings) (eq ((bob :class) :class) class))
(progn (setq q (cons nil nil)) (bob :show q) (read-line q) t)
(read-line q)
(read-line q)
(read-line q)
(read-line q)
(savings :new "Carol" 10)
(account :opened)
---
; loading "accounts.lsp"
100
150
120
error: insufficient funds - 500
120
200
305
320
300
error: insufficient funds - 1000
(2 2)
(120 300)
420
Alice: 120
Bob: 300
T
(T T)
T
"  RATE = 5"
"  OWNER = "Bob""
"  BALANCE = 300"
NIL
error: too few arguments - (SAVINGS :NEW "Carol" 10)
error: no method for this message - (ACCOUNT :OPENED)
