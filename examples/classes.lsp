; A class hierarchy: accounts that answer messages. Run it with:  toval classes
;
;   ACCOUNT          owner, balance; class variable: the number of accounts
;     SAVINGS        adds an interest rate
;       BONUS        adds a bonus paid once on the first deposit

(setq account (class :new '(owner balance) '(opened)))

; :OPEN does the work of making an account, so that subclasses with
; an :ISNEW of their own can call it (see :SENDSUPER below).
(account :answer :open '(name)
  '((setq owner name balance 0)
    (setq opened (1+ (or opened 0)))
    self))

(account :answer :isnew '(name) '((self :open name)))

(account :answer :deposit '(amount)
  '((setq balance (+ balance amount))
    self))

(account :answer :withdraw '(amount)
  '((if (> amount balance)
        (error "not enough money" amount))
    (setq balance (- balance amount))
    self))

(account :answer :balance '() '(balance))
(account :answer :opened '() '(opened))

(account :answer :report '()
  '((princ owner) (princ " has ") (princ balance) (terpri)
    self))

; SAVINGS adds a rate (in percent) and a message that pays interest.
(setq savings (class :new '(rate) nil account))

(savings :answer :isnew '(name percent)
  '((setq rate percent)
    (self :open name)))

(savings :answer :add-interest '()
  '((self :deposit (/ (* (self :balance) rate) 100))))

; BONUS answers :DEPOSIT itself and hands the work on with :SENDSUPER,
; which looks the message up from the superclass of the receiver's class.
; (That is why SAVINGS does not use it in its :ISNEW: for a BONUS
; receiver it would find SAVINGS's own :ISNEW again.)
(setq bonus (class :new '(paid) nil savings))

(bonus :answer :deposit '(amount)
  '((if (not paid)
        (progn (setq paid t) (setq amount (+ amount 10))))
    (self :sendsuper :deposit amount)))

(setq ann (account :new "Ann"))
(setq bob (savings :new "Bob" 5))
(setq cy (bonus :new "Cy" 2))

(ann :deposit 100)
(bob :deposit 200)
(cy :deposit 50)
(cy :deposit 50)
((bob :add-interest) :report)
(ann :report)
(cy :report)

(princ "accounts opened: ") (print (ann :opened))
(princ "Cy's class is BONUS: ") (print (eq (cy :class) bonus))
(princ "a class is an instance of CLASS: ") (print (eq (bonus :class) class))

; An error inside a method, caught by ERRSET.
(setq *breakenable* nil)
(princ "Ann withdraws too much: ")
(print (errset (ann :withdraw 500)))
(princ "a message nobody answers: ")
(print (errset (ann :fly)))
(setq *breakenable* t)

; :SHOW lists an object's instance variables, its own class's first.
(cy :show)
