/*
 * Proves, where it can, that a meeting has no possible place, and records why as reasons that can
 * be shown as text or packed into four bytes. Two analysers work from the unavailability rows of
 * the session and the people, merged by OR into one set. The first compares totals for each
 * person, free places against minutes of meetings; the second looks for one stretch long enough
 * that is free for everybody at once. The composite built at the end holds them in that order.
 * Packing and reading back share one byte layout, so both sides must change together.
 */
#include "calc/rencontres/RaisonsEchecRencontre.h"

#include "queries/eleves/RequetesVisuResponsable.h"
#include "queries/personnes/RequetesVisuProfesseur.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/agenda/Rencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/types/GenreRencontre.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <bit>

// The saturation text is assembled from these fragments, so the spaces at their ends belong to the
// sentence and must survive translation.
TAV_RESSOURCE(RaisonsEchecRencontre, RS_ToutEssaye, "Aucune solution trouvée")
TAV_RESSOURCE(RaisonsEchecRencontre, RS_Saturation, "Pas assez de places disponibles pour ")
TAV_RESSOURCE(RaisonsEchecRencontre, RS_LeProfesseur, "le professeur ")
TAV_RESSOURCE(RaisonsEchecRencontre, RS_LeResponsable, "le responsable ")
TAV_RESSOURCE(RaisonsEchecRencontre, RS_UneRessource, "une ressource")
TAV_RESSOURCE(RaisonsEchecRencontre, RS_InterRencontres, " (diminuer la durée inter-rencontres?)")
TAV_RESSOURCE(RaisonsEchecRencontre, RS_IndispoCroisee,
              "Pas assez de disponibilités communes entre session, professeur et responsable")

namespace {

uint32_t Code(TypeGenreRaisonEchecRencontre AGenre, uint8_t AOctet1 = 0, uint8_t AOctet2 = 0) {
    // A saturation (2) of a guardian (1) with the gap flag (1) gives 2 + 256 + 65536 = 65794, or
    // 0x010102.
    return uint32_t(AGenre) | uint32_t(AOctet1) << 8 | uint32_t(AOctet2) << 16;
}

// The guardians of a meeting in the order of its relation rows, each once.
TCardinalDynArray ResponsablesDe(TBaseViVur &ABase, uint32_t ARencontre) {
    const TXiRelationRencontreResponsable &liens = *ABase.XiRelationRencontreResponsable;
    TCardinalDynArray r;
    for (uint32_t l : liens.RelationsDeRencontre(ARencontre)) {
        const uint32_t responsable = liens.GetExistant(l).NumeroResponsable;
        // A guardian linked twice to the meeting would otherwise be analysed twice and could
        // receive the same reason twice.
        if (!r.contains(responsable)) r.append(responsable);
    }
    return r;
}

// ACumul |= the row of (session, genre, element) when there is one.
void Unir(TBaseViVur &ABase, uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement,
          TypeIndisponibiliteRencontre &ACumul) {
    TypeIndisponibiliteRencontre i{};
    // No row means no unavailability: the cumulated set is left as it was.
    if (!ABase.XiDisponibiliteRencontre->GetIndisponibilites(ASession, AGenre, AElement, i)) return;
    // With OR, a place stays free only if it is free in every row merged so far.
    for (size_t m = 0; m < ACumul.size(); ++m) ACumul[m] |= i[m];
}

} // namespace

std::unique_ptr<TRaisonEchecRencontre>
TRaisonEchecRencontre::CreerParLectureTailleFixe(TBaseViVur &ABase, uint32_t ACode) {
    // The low byte alone picks the class. For 0x010102 it is 2, the cast of ACode >> 8 keeps 1 for
    // the guardian, and the third byte, being non-zero, sets the gap flag.
    switch (ACode & 0xFF) {
    case RaisonAucune: return nullptr;
    case RaisonSaturation:
        // The code carries no resource number, so 0 is given, and the description then speaks of
        // the teacher or the guardian without naming him.
        return std::make_unique<TRaisonEchecRencontreParSaturation>(ABase, uint8_t(ACode >> 8), 0,
                                                                    ((ACode >> 16) & 0xFF) != 0);
    case RaisonIndispoCroisee:
        return std::make_unique<TRaisonEchecRencontreParIndispoCroisee>(ABase);
    default: return std::make_unique<TRaisonEchecRencontreToutEssaye>(ABase);
    }
}

QString TRaisonEchecRencontreToutEssaye::GetDescription() const {
    return ChargerChaineRessourceTraduite(RaisonsEchecRencontre_RS_ToutEssaye);
}

void TRaisonEchecRencontreToutEssaye::EcrireTailleFixe(uint32_t &ACode) const {
    ACode = Code(RaisonToutEssaye);
}

TRaisonEchecRencontreParSaturation::TRaisonEchecRencontreParSaturation(TBaseViVur &ABase,
                                                                       uint8_t AGenreRessource,
                                                                       uint32_t ANumeroRessource,
                                                                       bool AAvecInterRencontres)
    : TRaisonEchecRencontre(ABase), GenreRessource(AGenreRessource),
      NumeroRessource(ANumeroRessource), AvecInterRencontres(AAvecInterRencontres) {}

QString TRaisonEchecRencontreParSaturation::GetDescription() const {
    QString r = ChargerChaineRessourceTraduite(RaisonsEchecRencontre_RS_Saturation);
    switch (GenreRessource) {
    case 0:
        r += ChargerChaineRessourceTraduite(RaisonsEchecRencontre_RS_LeProfesseur);
        // The name is added only when a number is known and the query object exists; otherwise the
        // sentence ends after the kind of person.
        if (NumeroRessource && FBase.RequetesVisuProfesseur)
            r += FBase.RequetesVisuProfesseur->StrNomDefaut(NumeroRessource);
        break;
    case 1:
        r += ChargerChaineRessourceTraduite(RaisonsEchecRencontre_RS_LeResponsable);
        if (NumeroRessource && FBase.RequetesVisuResponsable)
            r += FBase.RequetesVisuResponsable->StrNom(NumeroRessource, TypeModeNomEtPrenom(0));
        break;
    default: r += ChargerChaineRessourceTraduite(RaisonsEchecRencontre_RS_UneRessource);
    }
    if (AvecInterRencontres)
        r += ChargerChaineRessourceTraduite(RaisonsEchecRencontre_RS_InterRencontres);
    return r;
}

void TRaisonEchecRencontreParSaturation::EcrireTailleFixe(uint32_t &ACode) const {
    // Only the kind of person and the gap flag fit the layout, in the second and third bytes that
    // CreerParLectureTailleFixe reads.
    ACode = Code(RaisonSaturation, GenreRessource, AvecInterRencontres ? 1 : 0);
}

QString TRaisonEchecRencontreParIndispoCroisee::GetDescription() const {
    return ChargerChaineRessourceTraduite(RaisonsEchecRencontre_RS_IndispoCroisee);
}

void TRaisonEchecRencontreParIndispoCroisee::EcrireTailleFixe(uint32_t &ACode) const {
    ACode = Code(RaisonIndispoCroisee);
}

bool TAnalyseurEchecRencontreParSaturation::LancerAnalyse(uint32_t ARencontre) {
    TAnalyseurEchec::LancerAnalyse(ARencontre);
    const TXiRencontre &rencontres = *FBase.XiRencontre;
    const TypeRencontre m = rencontres.GetExistant(ARencontre);
    const TypeSessionRencontre s = FBase.XiSessionRencontre->GetExistant(m.NumeroSessionRencontre);
    // Both bounds are cut to the length of the unavailability rows, so the count below stays
    // inside them. A session starting past that length gives an empty range and no unavailable
    // place.
    const uint32_t debut = std::min(s.DebutSession, NombrePlacesIndispoRencontre);
    // The sum is made in 64 bits so that a late start with a long duration cannot wrap round to a
    // small end.
    const uint32_t fin = uint32_t(
        std::min<uint64_t>(uint64_t(s.DebutSession) + s.Duree, NombrePlacesIndispoRencontre));

    // Checks one person. AGenre is 0 for the teacher and 1 for a guardian, and selects the
    // unavailability row, the gap and the kind stored in the reason.
    const auto verifier = [&](uint8_t AGenre, uint32_t ARessource,
                              const TCardinalDynArray &ASesRencontres) {
        TypeIndisponibiliteRencontre indispos{};
        // The session's own unavailabilities are merged with the person's, so a minute blocked by
        // both is taken off only once.
        Unir(FBase, s.Ident, GR_Session, s.Ident, indispos);
        Unir(FBase, s.Ident, AGenre == 0 ? GR_Professeur : GR_Responsable, ARessource, indispos);
        // Only the session's own places count: an unavailability outside it takes none of
        // its free places.
        int64_t u = 0;
        for (uint32_t p = debut; p < fin; ++p) u += EstPlaceIndisponible(indispos, p) ? 1 : 0;
        int64_t n = 0, t = 0;
        for (uint32_t r : ASesRencontres) {
            const TypeRencontre *c = rencontres.Get(r);
            // The analysed meeting passes through this filter too: if it is unwanted, it adds
            // nothing to the load.
            if (!c || c->NumeroSessionRencontre != s.Ident || rencontres.EstRencontreNonVoulue(r))
                continue;
            // The analysed meeting counts whatever its state, since it is the one to place. The
            // others count only once placed, because an unplaced meeting occupies no minute yet.
            if (r != ARencontre && c->Etat != Impose && c->Etat != Pose) continue;
            ++n;
            t += c->Duree;
        }
        // Taken from the full duration, so the minutes of a session that lie beyond the rows count
        // as free.
        const int64_t libres = int64_t(s.Duree) - u;
        const int64_t ecart =
            AGenre == 0 ? s.DureeInterRencontresProfesseurs : s.DureeInterRencontresResponsables;
        // With 60 minutes of which 20 are blocked, 40 are free. Three meetings of 15 need 45, a
        // saturation without gaps. Two need only 30, but with one gap of 15 they need 45 and give
        // the reason with the gap flag. The n >= 1 test keeps the number of gaps from going
        // negative, and the else leaves one reason at most per person.
        if (libres < t)
            AjouterRaison(std::make_unique<TRaisonEchecRencontreParSaturation>(FBase, AGenre,
                                                                               ARessource, false));
        else if (n >= 1 && libres < t + (n - 1) * ecart)
            AjouterRaison(std::make_unique<TRaisonEchecRencontreParSaturation>(FBase, AGenre,
                                                                               ARessource, true));
    };
    verifier(0, m.NumeroProfesseur,
             rencontres.RencontresDeProfesseurDansSession(m.NumeroProfesseur, s.Ident));
    // A guardian's list covers all sessions; the session test inside verifier reduces it to this
    // one.
    for (uint32_t responsable : ResponsablesDe(FBase, ARencontre))
        verifier(1, responsable,
                 FBase.XiRelationRencontreResponsable->RencontresDeResponsable(responsable));
    return NombreRaisonsEchec() > 0;
}

// Catches what the totals miss: a teacher free only in the first half of the session and a
// guardian free only in the second may each have time enough, yet share no minute. Meetings
// already placed are not looked at here, only unavailabilities.
bool TAnalyseurEchecRencontreParIndispoCroisee::LancerAnalyse(uint32_t ARencontre) {
    TAnalyseurEchec::LancerAnalyse(ARencontre);
    const TypeRencontre m = FBase.XiRencontre->GetExistant(ARencontre);
    const TypeSessionRencontre s = FBase.XiSessionRencontre->GetExistant(m.NumeroSessionRencontre);
    TypeIndisponibiliteRencontre indispos{};
    Unir(FBase, s.Ident, GR_Session, s.Ident, indispos);
    Unir(FBase, s.Ident, GR_Professeur, m.NumeroProfesseur, indispos);
    for (uint32_t responsable : ResponsablesDe(FBase, ARencontre))
        Unir(FBase, s.Ident, GR_Responsable, responsable, indispos);
    // The meeting can have a row of its own, which restricts it in the same way as a person's.
    Unir(FBase, s.Ident, GR_Rencontre, ARencontre, indispos);
    const uint64_t fin = uint64_t(s.DebutSession) + s.Duree;
    uint32_t libres = 0;
    // libres is the length of the free run ending at p, and one blocked minute resets it. For a
    // meeting of 3 minutes, free, free, blocked, free, free, free gives 1, 2, 0, 1, 2, 3 and stops
    // there.
    for (uint64_t p = s.DebutSession; p < fin; ++p) {
        // A place past the rows' end is never unavailable.
        libres = EstPlaceIndisponible(indispos, uint32_t(std::min<uint64_t>(p, UINT32_MAX)))
                     ? 0
                     : libres + 1;
        // The first run that is long enough settles the matter, and no reason is recorded.
        if (libres >= m.Duree) return false;
    }
    // Reached only when the whole session has been scanned without a fit, which includes a session
    // of zero duration.
    AjouterRaison(std::make_unique<TRaisonEchecRencontreParIndispoCroisee>(FBase));
    return true;
}

std::unique_ptr<TAnalyseurEchec> CreerAnalyseurEchecRencontre(TBaseViVur &ABase) {
    std::vector<std::unique_ptr<TAnalyseurEchec>> a;
    a.push_back(std::make_unique<TAnalyseurEchecRencontreParSaturation>(ABase));
    a.push_back(std::make_unique<TAnalyseurEchecRencontreParIndispoCroisee>(ABase));
    // The analysers are held by unique_ptr, so the vector has to be moved, and the composite
    // becomes their owner.
    return std::make_unique<TAnalyseurEchecComposite>(std::move(a));
}
