x-/x-/x-/x-/x-*ignored beyond twenty
---------------------*
