-- The still screen: the game's selection screen as a picture, drawn every
-- frame as LÖVE does. Argument "first": quit after the first frame.
local picture
local first = false

function love.load(args)
  first = args[1] == "first"
  picture = love.graphics.newImage("selection.png")
  love.window.setMode(1200, 800, { vsync = 1 })
end

function love.draw()
  love.graphics.draw(picture, 0, 0)
end

function love.update()
  if first and love.timer.getTime() > 0 then love.event.quit() end
end
