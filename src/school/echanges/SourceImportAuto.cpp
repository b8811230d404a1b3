#include "school/echanges/SourceImportAuto.h"

using namespace Qt::StringLiterals;

TXiSourceImportAuto_Base::TXiSourceImportAuto_Base() : TXiClientServeur(u"TXiSourceImportAuto"_s) {
    FIndexDonneesSucces = CreerIndex(true, {u"TypeDonnees"_s, u"SansErreur"_s, u"!DateDImport"_s});
}
