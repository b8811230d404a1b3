/*
 * Turns a course's placement state into its translated text, and the state the interface draws
 * into an image name. Both text functions read one table through TexteEtat and differ only by the
 * column they ask for. A value outside the enumerations gives an empty string, not an error.
 */
#include "school/cours/EtatCours.h"

#include "core/socle/ChaineRessource.h"

#include <iterator>

TAV_RESSOURCE(Type_EtatCours, RS_EnEchec, "En échec")
TAV_RESSOURCE(Type_EtatCours, RS_Verrouille, "Verrouillé")
TAV_RESSOURCE(Type_EtatCours, RS_Verrouillee, "Verrouillée")
TAV_RESSOURCE(Type_EtatCours, RS_Place, "Placé")
TAV_RESSOURCE(Type_EtatCours, RS_Placee, "Placée")
TAV_RESSOURCE(Type_EtatCours, RS_NonPlace, "Non placé")
TAV_RESSOURCE(Type_EtatCours, RS_NonPlacee, "Non placée")

namespace {
// By ordinal: the plain form, then the feminine one.
const TChaineRessource *const CTextes[][2] = {
    {&Type_EtatCours_RS_EnEchec, &Type_EtatCours_RS_EnEchec},
    {&Type_EtatCours_RS_Verrouille, &Type_EtatCours_RS_Verrouillee},
    {&Type_EtatCours_RS_Place, &Type_EtatCours_RS_Placee},
    {&Type_EtatCours_RS_NonPlace, &Type_EtatCours_RS_NonPlacee},
};
// AEtat is the row, so a new state needs its row at the same ordinal: APoser (3) reads the last
// one, and a stray 4 fails the bound and gives an empty string. AForme is not checked and must be
// 0 or 1.
QString TexteEtat(TypeEtatCours AEtat, int AForme) {
    return AEtat < std::size(CTextes) ? ChargerChaineRessourceTraduite(*CTextes[AEtat][AForme])
                                      : QString();
}
} // namespace

QString StrEtatCours(TypeEtatCours AEtat) { return TexteEtat(AEtat, 0); }
QString StrEtatCoursFeminin(TypeEtatCours AEtat) { return TexteEtat(AEtat, 1); }

QString NomImageEtatUICours(TypeEtatUICours AEtat, TypeStatutCours AStatut) {
    switch (AEtat) {
    case uiEchec: return QStringLiteral("EtatEnEchec");
    case uiNonPose: return QStringLiteral("EtatNonPlace");
    case uiPose: return QStringLiteral("EtatPlace");
    case uiVSouple:
        return AStatut == EnseignementRemplacement ? QStringLiteral("VerrouBleu")
                                                   : QStringLiteral("VerrouJaune");
    case uiVRouge: return QStringLiteral("VerrouRouge");
    }
    return QString();
}
