-- 300 sprites circling over the background, each on its own path, as the
-- engine's bench_sprites_window busy moves its own. Argument "first": quit
-- after the first frame.
local background, sprite
local first = false

function love.load(args)
  first = args[1] == "first"
  background = love.graphics.newImage("background.png")
  sprite = love.graphics.newImage("sprite.png")
  love.window.setMode(1200, 800, { vsync = 1 })
end

function love.draw()
  -- As the engine draws them: 125 pixels per world unit, its SVGs at 1.25
  -- pixels per SVG unit, the sprites at half scale.
  love.graphics.draw(background, 600, 400, 0, 1.25, 1.25, background:getWidth() / 2, background:getHeight() / 2)
  local t = love.timer.getTime()
  for i = 0, 299 do
    local a = t * (0.5 + (i % 7) * 0.1) + i
    local x = 600 + (-4.0 + (i % 20) * 0.42 + math.cos(a) * 0.5) * 125
    local y = 400 - (-2.8 + math.floor(i / 20) * 0.38 + math.sin(a) * 0.5) * 125
    love.graphics.draw(sprite, x, y, 0, 0.625, 0.625, sprite:getWidth() / 2, sprite:getHeight() / 2)
  end
end

function love.update()
  if first and love.timer.getTime() > 0 then love.event.quit() end
end
