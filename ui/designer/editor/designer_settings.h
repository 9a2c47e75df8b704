// Where the designer keeps its window, its recent files and its export
// choices.
#pragma once

#include <QSettings>

namespace quellar::designer {

// The program's settings.
QSettings Settings();

// The keys of what the designer keeps there, each declared here once. Their
// texts are what a user's settings already hold: renaming one forgets it.

// The window: its geometry and its two splitters.
inline constexpr char kGeometryKey[] = "designer/geometry";
inline constexpr char kSplitterKey[] = "designer/splitter";
inline constexpr char kRightSplitterKey[] = "designer/rightSplitter";

// The File menu: the recent files (newest first) and the folders last used
// for designs and for airfoil files.
inline constexpr char kRecentFilesKey[] = "designer/recentFiles";
inline constexpr char kLastFolderKey[] = "designer/lastFolder";
inline constexpr char kLastAirfoilFolderKey[] = "designer/lastAirfoilFolder";

// The workbench: the folder of the last export, the template's paper ("A4"
// or "Letter"), the picture's size in pixels, and the ribs' pivot (a
// fraction of the chord) and spar slot ("position:width:depth"; absent: no
// slot).
inline constexpr char kExportFolderKey[] = "designer/exportFolder";
inline constexpr char kPaperKey[] = "designer/templatePaper";
inline constexpr char kPictureSizeKey[] = "designer/pictureSize";
inline constexpr char kRibPivotKey[] = "designer/ribPivot";
inline constexpr char kSparSlotKey[] = "designer/sparSlot";

// The hot-wire dialog's choices (HotwireChoice), as last accepted.
inline constexpr char kHotwireKerfKey[] = "designer/hotwire/kerf";
inline constexpr char kHotwireTowersKey[] = "designer/hotwire/towerDistance";
inline constexpr char kHotwireFoamKey[] = "designer/hotwire/foamOffset";
inline constexpr char kHotwireFeedKey[] = "designer/hotwire/feed";
inline constexpr char kHotwireAxesKey[] = "designer/hotwire/axes";
inline constexpr char kHotwirePivotKey[] = "designer/hotwire/pivot";
inline constexpr char kHotwirePointsKey[] = "designer/hotwire/points";
inline constexpr char kHotwireLeadInKey[] = "designer/hotwire/leadIn";
inline constexpr char kHotwireMirroredKey[] = "designer/hotwire/mirrored";

}  // namespace quellar::designer
