/*
 * Stores the meetings between families and teachers and answers the questions that lists and
 * placement ask about them. The base class builds four indexes, and the searches fill the leading
 * columns of a key and say how many of them count. Reading a single meeting follows one of two
 * policies: some methods tolerate an absent number, while those going through GetExistant raise.
 * Wishes are turned into a priority by the functions of Rencontres, and times are minutes, with
 * PlaceNonPlacee marking a meeting that has no start.
 */
#include "school/agenda/Rencontre.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRencontre_Base::TXiRencontre_Base(TXiEleve &AEleves, TXiProfesseur &AProfesseurs,
                                     TXiSessionRencontre &ASessions)
    : TXiClientServeur(u"TXiRencontre"_s), FEleves(AEleves), FProfesseurs(AProfesseurs),
      FSessions(ASessions) {
    FIndexSessionEleveProfesseur =
        CreerIndex(false, {u"NumeroSessionRencontre"_s, u"NumeroEleve"_s, u"NumeroProfesseur"_s});
    FIndexEleveSessionProfesseur =
        CreerIndex(false, {u"NumeroEleve"_s, u"NumeroSessionRencontre"_s, u"NumeroProfesseur"_s});
    FIndexProfesseurSessionEleve =
        CreerIndex(false, {u"NumeroProfesseur"_s, u"NumeroSessionRencontre"_s, u"NumeroEleve"_s});
    FIndexSessionExtraiteEtat = CreerIndex(
        false, {u"NumeroSessionRencontre"_s, u"!EstExtraite"_s, u"Etat"_s, u"NonUrgence"_s});
    // Each of these three starts with a different reference column, so together they cover the
    // pupil, teacher and session references. The fourth index also starts with the session and
    // would add no new leading column.
    Referencements().ProposerIndex(*FIndexSessionEleveProfesseur);
    Referencements().ProposerIndex(*FIndexEleveSessionProfesseur);
    Referencements().ProposerIndex(*FIndexProfesseurSessionEleve);
}

void TXiRencontre_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
    DeclarerReferencement({u"NumeroSessionRencontre"_s}, &FSessions, false);
}

void TXiRencontre_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t reserve = FProfesseurs.PremierProfesseurReserve())
        DeclarerValeurInterdite(u"NumeroProfesseur"_s, reserve);
}

// Pupil and session get no value here, so the creator of a row must supply both. These defaults
// also serve as the answer of PlaceDeRencontre and DureeDeRencontre for an absent meeting, so
// changing them changes those results too.
void TXiRencontre::ValeursParDefautDe(TypeRencontre &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.NumeroProfesseur = FProfesseurs.PremierProfesseurReserve();
    ARecord.Place = PlaceNonPlacee;
    ARecord.Duree = 5;
    ARecord.Etat = APoser;
    ARecord.VoeuEleve = Souhaite;
    ARecord.VoeuProfesseur = Souhaite;
    ARecord.EstExtraite = true;
    ARecord.EstIndispensable = true;
    ARecord.AEuLieu = TE_Inconnu;
}

TCardinalDynArray TXiRencontre::RencontresDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveSessionProfesseur, &TypeRencontre::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiRencontre::RencontresDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseurSessionEleve, &TypeRencontre::NumeroProfesseur,
                          AProfesseur, 1);
}

TCardinalDynArray TXiRencontre::RencontresDeSession(uint32_t ASession) const {
    // Going through this index gives extracted meetings first, then by state and NonUrgence,
    // unlike RencontresAPlacerDeSession, which follows pupil and teacher.
    return NumerosDeChamp(*FIndexSessionExtraiteEtat, &TypeRencontre::NumeroSessionRencontre,
                          ASession, 1);
}

TCardinalDynArray TXiRencontre::RencontresDEleveDansSession(uint32_t AEleve,
                                                            uint32_t ASession) const {
    TypeRencontre cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroSessionRencontre = ASession;
    return FIndexEleveSessionProfesseur->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiRencontre::RencontresDeSessionEleveProfesseur(uint32_t ASession,
                                                                   uint32_t AEleve,
                                                                   uint32_t AProfesseur) const {
    TypeRencontre cle{};
    cle.NumeroSessionRencontre = ASession;
    cle.NumeroEleve = AEleve;
    cle.NumeroProfesseur = AProfesseur;
    // With teacher 0 the key is cut to session and pupil; comparing all three columns would look
    // for rows whose teacher is really 0.
    return FIndexSessionEleveProfesseur->NumerosDeCle(&cle, AProfesseur == 0 ? 2 : 3);
}

TCardinalDynArray TXiRencontre::RencontresDeProfesseurDansSession(uint32_t AProfesseur,
                                                                  uint32_t ASession) const {
    TypeRencontre cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroSessionRencontre = ASession;
    return FIndexProfesseurSessionEleve->NumerosDeCle(&cle, 2);
}

bool TXiRencontre::EleveARencontreDansSession(uint32_t AEleve, uint32_t ASession) const {
    TypeRencontre cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroSessionRencontre = ASession;
    // One matching row is enough, so no list is built.
    return FIndexEleveSessionProfesseur->NumeroDeCle(&cle, 2) != 0;
}

bool TXiRencontre::ProfesseurARencontreVoulueDansSession(uint32_t AProfesseur,
                                                         uint32_t ASession) const {
    // The numbers come straight from the index, which is why Get is dereferenced without a null
    // test. Only the teacher's own wish counts here: a meeting the family refuses still makes the
    // answer true.
    for (const uint32_t n : RencontresDeProfesseurDansSession(AProfesseur, ASession))
        if (Get(n)->VoeuProfesseur != PasRencontre) return true;
    return false;
}

TCardinalDynArray TXiRencontre::RencontresAPlacerDeSession(uint32_t ASession,
                                                           bool AExtraitesSeules) const {
    TCardinalDynArray r;
    for (const uint32_t n : NumerosDeChamp(*FIndexSessionEleveProfesseur,
                                           &TypeRencontre::NumeroSessionRencontre, ASession, 1)) {
        const TypeRencontre *m = Get(n);
        // Placed and locked meetings are left out. With AExtraitesSeules false, the extraction
        // flag is ignored, so a failed meeting outside the subset is returned as well.
        if ((m->Etat == EnEchec || m->Etat == APoser) && (!AExtraitesSeules || m->EstExtraite))
            r.append(n);
    }
    return r;
}

TCardinalDynArray TXiRencontre::RencontresEnEchecExtraitesDeSession(uint32_t ASession) const {
    TypeRencontre cle{};
    cle.NumeroSessionRencontre = ASession;
    // The key carries the plain field value, true, even though the index names this column with a
    // "!"; that mark concerns the ordering.
    cle.EstExtraite = true;
    cle.Etat = EnEchec;
    return FIndexSessionExtraiteEtat->NumerosDeCle(&cle, 3);
}

TCardinalDynArray TXiRencontre::ProfesseursDeSession(uint32_t ASession) const {
    TCardinalDynArray r = RencontresDeSession(ASession);
    // The array is reused in place: each meeting number is replaced by its teacher. A teacher with
    // three meetings then appears three times, hence the removal of duplicates afterwards.
    for (uint32_t &n : r) n = Get(n)->NumeroProfesseur;
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TXiRencontre::ElevesDeSession(uint32_t ASession) const {
    TCardinalDynArray r = RencontresDeSession(ASession);
    for (uint32_t &n : r) n = Get(n)->NumeroEleve;
    TrierSansDoublons(r);
    return r;
}

// Counts over the whole table, all sessions together, by reading every row.
uint32_t TXiRencontre::NombreRencontresIndispensables() const {
    uint32_t r = 0;
    for (const uint32_t n : TousLesNumeros())
        if (Get(n)->EstIndispensable) ++r;
    return r;
}

uint32_t TXiRencontre::ProfesseurDeRencontre(uint32_t ARencontre) const {
    return ChampOu(Get(ARencontre), &TypeRencontre::NumeroProfesseur);
}

uint32_t TXiRencontre::EleveDeRencontre(uint32_t ARencontre) const {
    return ChampOu(Get(ARencontre), &TypeRencontre::NumeroEleve);
}

uint32_t TXiRencontre::PlaceDeRencontre(uint32_t ARencontre) const {
    // An absent meeting yields 1440, and since EstPlacee tests for strictly less than 1440, it
    // counts as not placed.
    return LigneOuParDefaut(*this, ARencontre).Place;
}

uint32_t TXiRencontre::DureeDeRencontre(uint32_t ARencontre) const {
    return LigneOuParDefaut(*this, ARencontre).Duree;
}

bool TXiRencontre::EstExtraite(uint32_t ARencontre) const {
    return GetExistant(ARencontre).EstExtraite;
}

bool TXiRencontre::ValidationVoeuEleve(uint32_t ARencontre) const {
    return GetExistant(ARencontre).ValidationVoeuEleve;
}

bool TXiRencontre::ValidationVoeuProf(uint32_t ARencontre) const {
    return GetExistant(ARencontre).ValidationVoeuProf;
}

TDateTime TXiRencontre::JourDeRencontre(uint32_t ARencontre) const {
    return FSessions.JourDeSession(GetExistant(ARencontre).NumeroSessionRencontre);
}

bool TXiRencontre::EstRencontreNonVoulue(uint32_t ARencontre) const {
    const TypeRencontre &r = GetExistant(ARencontre);
    // One refusal is enough on either side, whereas Facultatif must come from both: an optional
    // wish facing Souhaite still leaves the meeting wanted.
    return r.VoeuProfesseur == PasRencontre || r.VoeuEleve == PasRencontre ||
           (r.VoeuProfesseur == Facultatif && r.VoeuEleve == Facultatif);
}

TypePrioriteRencontre TXiRencontre::PrioriteDeRencontre(uint32_t ARencontre) const {
    const TypeRencontre &r = GetExistant(ARencontre);
    // Value 1 gives PR1 and value 8 gives PR8, but 0, for a meeting nobody needs, gives PR8 too.
    // Callers who must tell those last two apart need EstRencontreNonVoulue.
    return PrioriteDeValeur(PrioriteSelonVoeux(r.VoeuProfesseur, r.VoeuEleve));
}

bool TXiRencontre::DepasseHeure(uint32_t ARencontre, uint32_t ADebut) const {
    const TypeRencontre *r = Get(ARencontre);
    if (!r || !FSessions.Get(r->NumeroSessionRencontre)) return false;
    // Ending exactly on the hour is accepted: from minute 50, a duration of 10 gives 60 > 60,
    // false, while 15 gives 65 > 60, true. A start at 60 belongs to the next hour, whose limit is
    // 120. The 64-bit sums keep large values from wrapping round.
    return uint64_t(ADebut) + r->Duree > (uint64_t(ADebut) / 60 + 1) * 60;
}

bool TXiRencontre::EstPlaceeHorsBornes(uint32_t ARencontre, uint32_t APremiere,
                                       uint32_t ADerniere) const {
    const TypeRencontre *r = Get(ARencontre);
    // A meeting in another state may still carry a Place, which is not held against the bounds.
    if (!r || (r->Etat != Impose && r->Etat != Pose)) return false;
    // ADerniere is the end limit itself: with bounds 480 and 600, a meeting at 590 lasting 10
    // minutes fits, and one lasting 15 ends at 605 and is out. The sum is widened so that it can't
    // wrap below the limit.
    return r->Place < APremiere || uint64_t(r->Place) + r->Duree > ADerniere;
}
