/*
 * Produces the display texts of class-council sessions. Most methods read one field of the row
 * found in FSessions and return an empty text if there is none. The start time takes another path:
 * FHoraires finds the time row, and FVisuHoraires formats it, so the time rules stay in one place.
 */
#include "queries/conseils/RequetesVisuSessionConseil.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "queries/base/TextesVisu.h"
#include "queries/conseils/RequetesVisuHoraireSession.h"
#include "school/conseils/SessionConseil.h"
#include "school/notation/PeriodeNotation.h"

using namespace Qt::StringLiterals;

namespace {
// Shared by both limits so that they show 0 alike: 0 gives "-", 3 gives "3".
QString LimiteConseils(uint32_t ALimite) {
    return ALimite == 0 ? u"-"_s : QString::number(ALimite);
}
} // namespace

QString TRequetesVisuSessionConseil::StrLibelle(uint32_t ASession) const {
    const TypeSessionConseil *s = FSessions.Get(ASession);
    return s ? s->Libelle : QString();
}

QString TRequetesVisuSessionConseil::StrDateDebut(uint32_t ASession) const {
    const TypeSessionConseil *s = FSessions.Get(ASession);
    return s ? StrDateCourteVisu(s->DateDebut) : QString();
}

QString TRequetesVisuSessionConseil::StrDateFin(uint32_t ASession) const {
    const TypeSessionConseil *s = FSessions.Get(ASession);
    return s ? StrDateCourteVisu(s->DateFin) : QString();
}

QString TRequetesVisuSessionConseil::StrHeureDebut(uint32_t ASession) const {
    // Place 0 is the first of the day. A row number of 0 means no time row, and the session itself
    // is not looked up, so an unknown session ends here too.
    const uint32_t horaire = FHoraires.HoraireDe(ASession, 0, H_Debut);
    return horaire == 0 ? QString() : FVisuHoraires.StrHoraire(horaire);
}

QString TRequetesVisuSessionConseil::StrNbMaxConseils(uint32_t ASession) const {
    const TypeSessionConseil *s = FSessions.Get(ASession);
    // An empty text means no such session, whereas "-" means a session without a limit.
    return s ? LimiteConseils(s->NbMaxConseils) : QString();
}

QString TRequetesVisuSessionConseil::StrNbMaxConseilParProfesseur(uint32_t ASession) const {
    const TypeSessionConseil *s = FSessions.Get(ASession);
    return s ? LimiteConseils(s->NbMaxConseilParProfesseur) : QString();
}

QString TRequetesVisuSessionConseil::StrPeriodeNotation(uint32_t ASession) const {
    const TypeSessionConseil *s = FSessions.Get(ASession);
    if (!s) return QString();
    // Second lookup, through the number stored in the session; a number with no matching period
    // gives an empty text.
    const TypePeriodeNotation *p = FPeriodes.Get(s->NumeroPeriodeNotation);
    return p ? p->Libelle : QString();
}

QString TRequetesVisuSessionConseil::StrLibellesSessionsConseil(std::span<const uint32_t> ASessions,
                                                                const QString &ASeparateur) const {
    TCardinalDynArray tries;
    // Sorting fills a separate array, leaving the caller's span untouched. Labels B and A with ";
    // " give "A; B".
    FSessions.IndexOrdreLibelle().TrierNumeros(tries, ASessions, false);
    // The span only views tries, which must stay alive and unchanged until the call returns.
    return TDynArray::ChaineDesLibellesArticles(
        std::span<const uint32_t>(tries.constData(), size_t(tries.size())),
        [this](uint32_t ASession) { return StrLibelle(ASession); }, ASeparateur, false);
}
