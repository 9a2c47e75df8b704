#include "command_line.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace quellar {
namespace {

#define QUELLAR_STRING(x) #x
#define QUELLAR_VERSION_TEXT(major, minor, patch) \
  QUELLAR_STRING(major) "." QUELLAR_STRING(minor) "." QUELLAR_STRING(patch)

constexpr const char kUsage[] =
    "Uso: quellar [ARQUIVO.quellar]\n"
    "     quellar --export-template [OPÇÕES] ARQUIVO.quellar SAIDA.pdf\n"
    "     quellar --help | --version\n";

constexpr const char kHelp[] =
    "\n"
    "Abre a calculadora do CG de uma asa voadora trapezoidal e, com ARQUIVO, o\n"
    "projeto da asa guardado nele, à frente da calculadora.\n"
    "\n"
    "  --export-template  grava o gabarito 1:1 do projeto em PDF, sem janela\n"
    "                     (opções: --rib-pivot leading|trailing|FRAÇÃO,\n"
    "                     --spar-slot POSIÇÃO:LARGURA:PROFUNDIDADE)\n"
    "  --help             mostra esta ajuda e sai\n"
    "  --version          mostra a versão e sai\n"
    "\n"
    "Os números usam o separador decimal do idioma (LC_ALL, LC_NUMERIC, LANG).\n"
    "Para os cálculos em scripts, veja quellar-cg --help.\n"
    "\n"
    "Código de saída: 0 ao terminar normalmente; 1 sem tela (display) ou quando a\n"
    "escrita falha; 2 num erro de uso.\n";

bool Write(std::FILE* stream, const char* text) {
  return std::fputs(text, stream) >= 0 && std::fflush(stream) == 0;
}

}  // namespace

std::optional<int> RunInformationOption(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
  const std::string_view first = argv[1];
  if (!first.starts_with("--") || first == "--export-template") return std::nullopt;
  if (argc == 2 && first == "--help") {
    return Write(stdout, kUsage) && Write(stdout, kHelp) ? 0 : 1;
  }
  if (argc == 2 && first == "--version") {
    return Write(stdout,
                 "quellar " QUELLAR_VERSION_TEXT(QUELLAR_VERSION_MAJOR, QUELLAR_VERSION_MINOR,
                                                 QUELLAR_VERSION_PATCH) "\n")
               ? 0
               : 1;
  }
  std::fprintf(stderr, "quellar: opção desconhecida ou mal usada: %s\n", argv[1]);
  Write(stderr, kUsage);
  Write(stderr, "Veja 'quellar --help'.\n");
  return 2;
}

}  // namespace quellar
