/*
 * Gives the school base's old table names for files older than 2017, and recognises two old
 * layouts by their content, both through one test on five words at a layout's own offset.
 */
#include "data/fichier/FormattersNetBase.h"

QString TCustomNetDataBaseFormatterVuz::TraduireNomNetDonnee(const QString &ANom,
                                                             const TypeVersion &AVersionFichier) {
    if (!(AVersionFichier < TypeVersion{2017})) return ANom;
    if (ANom.compare(QLatin1String("PARTENAIRE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("SOURCEIDENTIFIANT");
    if (ANom.compare(QLatin1String("IDPARTENAIRE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("IDSOURCEIDENTIFIANT");
    return ANom;
}

namespace {
// The old-file test on the five 16-bit words at AOffset; false when the stream is too short.
bool FichierAncienA(TStream *AFlux, int64_t AOffset) {
    uint32_t mots[5];
    if (!TNetFormatter::LireMots(AFlux, AOffset, 5, 2, mots)) return false;
    const uint16_t m[5] = {uint16_t(mots[0]), uint16_t(mots[1]), uint16_t(mots[2]),
                           uint16_t(mots[3]), uint16_t(mots[4])};
    return TNetFormatter::TestFichierAncien(m);
}
} // namespace

bool TDvnFormatterFichierDvnAncien::SaitLire(uint16_t, const QString &, TStream *AFlux) {
    return FichierAncienA(AFlux, 0);
}

bool TDvnFormatterDorvaneAncienMonoFichier::SaitLire(uint16_t AMot, const QString &,
                                                     TStream *AFlux) {
    // TWinFormatterTAVAvant10 accepts the word 65535 as well, so the word alone does not settle
    // the layout: the five words from offset 4 must also pass the old-file test.
    return AMot == 65535 && FichierAncienA(AFlux, 4);
}
