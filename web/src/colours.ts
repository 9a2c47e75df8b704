// The drawing's colours, the desktop's, for the screen and for paper.
export interface Colours {
  wingFill: string;
  outline: string;
  mac: string;
  quarterPoint: string; // the geometric 25 % point
  np: string;
  cg: string;
  band: string; // the 5-15 % CG range, translucent
  elevon: string; // an elevon's area behind its hinge line
  text: string;
}

export const kScreenColours: Colours = {
  wingFill: 'rgb(214,228,245)',
  outline: 'rgb(31,78,140)',
  mac: 'rgb(0,128,96)',
  quarterPoint: 'rgb(230,126,34)',
  np: 'rgb(106,27,154)',
  cg: 'rgb(200,30,30)',
  band: 'rgba(60,170,60,0.314)',
  elevon: 'rgb(250,205,120)',
  text: 'rgb(0,0,0)',
};

export const kPrintColours: Colours = {
  ...kScreenColours,
  wingFill: 'rgb(240,240,240)',
  outline: 'rgb(0,0,0)',
  elevon: 'rgb(200,200,200)',
};
