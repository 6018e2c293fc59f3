-- tak: the triple-recursive TAK function tak(18, 12, 6) = 7, repeated.
local function tak(x, y, z)
  if not (y < x) then return z end
  return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y))
end
local s = 0
for i = 1, 20 do s = s + tak(18, 12, 6) end
print("tak " .. s)
