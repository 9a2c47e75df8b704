#include "quellar/dxf/dxf_export.h"

#include <dl_dxf.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "quellar/dxf/dxf_drawing.h"
#include "quellar/dxf/dxf_text.h"

namespace quellar {
namespace {

constexpr const char* kLayers[] = {"0", "contorno", "nervuras", "marcas", "texto"};
// AutoCAD colour numbers: white, red, green, yellow.
constexpr int kColours[] = {7, 7, 1, 3, 2};

void WritePolyline(DL_Dxf& dxf, DL_WriterA& out, const DrawingPolyline& line,
                   const DL_Attributes& layer) {
  dxf.writePolyline(
      out, DL_PolylineData(static_cast<int>(line.points.size()), 0, 0, line.closed ? 1 : 0), layer);
  for (const DrawingPoint& p : line.points) dxf.writeVertex(out, DL_VertexData(p.x, p.y, 0, 0));
  dxf.writePolylineEnd(out);
}

// The tables and blocks every AutoCAD 2000 file needs, with our layers.
void WriteTables(DL_Dxf& dxf, DL_WriterA& out) {
  dxf.writeHeader(out);
  out.sectionEnd();
  out.sectionTables();
  dxf.writeVPort(out);
  out.tableLinetypes(3);
  dxf.writeLinetype(out, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(out, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(out, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
  out.tableEnd();
  out.tableLayers(static_cast<int>(std::size(kLayers)));
  for (std::size_t k = 0; k < std::size(kLayers); ++k) {
    dxf.writeLayer(out, DL_LayerData(kLayers[k], 0),
                   DL_Attributes("", kColours[k], 100, "CONTINUOUS", 1.0));
  }
  out.tableEnd();
  out.tableStyle(1);
  dxf.writeStyle(out, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, kDrawingTextHeight, "txt", ""));
  out.tableEnd();
  dxf.writeView(out);
  dxf.writeUcs(out);
  out.tableAppid(1);
  dxf.writeAppid(out, "ACAD");
  out.tableEnd();
  dxf.writeDimStyle(out, 1, 1, 1, 1, 1);
  dxf.writeBlockRecord(out);
  out.tableEnd();
  out.sectionEnd();
  out.sectionBlocks();
  for (const char* space : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(out, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(out, space);
  }
  out.sectionEnd();
}

void WriteDrawing(const char* path, const DesignDrawing& drawing) {
  DL_Dxf dxf;
  const std::unique_ptr<DL_WriterA> out(dxf.out(path, DL_Codes::AC1015));
  if (!out) return;
  WriteTables(dxf, *out);
  out->sectionEntities();
  const auto layer = [](const char* name) { return DL_Attributes(name, 256, -1, "BYLAYER", 1.0); };
  WritePolyline(dxf, *out, drawing.outline, layer("contorno"));
  for (const DrawingPolyline& rib : drawing.ribs) WritePolyline(dxf, *out, rib, layer("nervuras"));
  for (const DrawingLine& m : drawing.marks) {
    dxf.writeLine(*out, DL_LineData(m.from.x, m.from.y, 0, m.to.x, m.to.y, 0), layer("marcas"));
  }
  for (const DrawingText& t : drawing.labels) {
    dxf.writeText(*out,
                  DL_TextData(t.at.x, t.at.y, 0, t.at.x, t.at.y, 0, t.height, 1.0, 0, 0, 0,
                              DxfText(t.text), "Standard", 0.0),
                  layer("texto"));
  }
  out->sectionEnd();
  dxf.writeObjects(*out);
  dxf.writeObjectsEnd(*out);
  out->dxfEOF();
  out->close();
}

}  // namespace

std::variant<std::string, FileError> FormatDesignDxf(const Design& design,
                                                     const DesignAnalysis& analysis) {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) return FileError{"não há pasta temporária para o desenho"};
  std::string path = (folder / "quellar-dxf-XXXXXX").string();
  const int fd = mkstemp(path.data());
  if (fd < 0) return FileError{"não foi possível criar o arquivo temporário do desenho"};
  close(fd);
  WriteDrawing(path.c_str(), DrawDesign(design, analysis));
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const bool read = in.good() || in.eof();
  in.close();
  std::filesystem::remove(path, error);
  // dxflib reports no failed write: a drawing cut short (a full disk, a
  // file size limit) lacks the end-of-file record it writes last.
  if (!read || !text.ends_with("\nEOF\n"))
    return FileError{"não foi possível gravar o desenho no arquivo temporário"};
  return text;
}

}  // namespace quellar
