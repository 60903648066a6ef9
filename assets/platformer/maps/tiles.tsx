<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="platformer" tilewidth="30" tileheight="30" tilecount="13" columns="13">
 <image source="tiles.svg" width="390" height="30"/>
 <tile id="0" type="orange wall"/>
 <tile id="1" type="yellow wall"/>
 <tile id="2" type="red wall"/>
 <tile id="3" type="pale wall"/>
 <tile id="4" type="snail"/>
 <tile id="5" type="beetle"/>
 <tile id="6" type="boar"/>
 <tile id="7" type="toad"/>
 <tile id="8" type="burr"/>
 <tile id="9" type="cannon"/>
 <tile id="10" type="rock"/>
 <tile id="11" type="hero"/>
 <tile id="12" type="exit"/>
</tileset>
