<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="eater" tilewidth="40" tileheight="40" tilecount="7" columns="7">
 <image source="tiles.svg" width="280" height="40"/>
 <tile id="0" type="minnow"/>
 <tile id="1" type="butterfly fish"/>
 <tile id="2" type="puffer"/>
 <tile id="3" type="grouper"/>
 <tile id="4" type="marlin"/>
 <tile id="5" type="shark"/>
 <tile id="6" type="hero"/>
</tileset>
