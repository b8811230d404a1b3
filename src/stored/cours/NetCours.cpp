/*
 * Reads courses from three stored layouts into one article type, writes the current layout, and
 * keeps each course's father number in step with the relations table. The fields common to the
 * layouts go through LireCommun, each layout adds its own, and FinLecture derives what is not
 * stored. The father is settled in stages: a guess while converting, a check once the row has its
 * number, and a last pass over the table when it has been read. Creations and modifications
 * through the table pass by ApresEcriture, which fills in a father left at 0.
 */
#include "stored/cours/NetCours.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/RelationCours.h"
#include "school/requetes/RequetesAlternance.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

// The first %s takes the child course's identifier, the second that of the father its relation
// names.
TAV_RESSOURCE(NetCours, RS_PereFils, "Cours %s : son cours père %s est lui-même un cours fils")

namespace {

// True when the course has just the alternance the query object works out for it. Without that
// object the answer is false.
bool AlternanceAutomatique(const TBaseViVur &ABase, const TypeCours &ACours) {
    return ABase.RequetesAlternance &&
           ACours.NumeroAlternance == ABase.RequetesAlternance->NumeroAlternanceDuCours(ACours);
}

// The fields every layout stores alike; the references through the school base's tables.
template <class TNet>
void LireCommun(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeCours &AArticle) {
    // May be null; each translation then gets a null table.
    TBaseViVur *b = ATable.BaseViVur();
    AArticle.Ident = ANet.Ident;
    AArticle.IdentificateurBaseTav = ANet.IdentificateurBaseTav;
    AArticle.IdentTav = ANet.IdentTAV;
    AArticle.ChoixSemaine = ANet.ChoixSemaine;
    AArticle.DomaineCours = ANet.DomaineCours;
    AArticle.DomainePotentiel = ANet.DomainePotentiel;
    AArticle.DomaineAppel = ANet.DomaineAppel;
    AArticle.DomaineAppelSaisieProprietaire = ANet.DomaineAppelSaisieProprietaire;
    AArticle.Place = ANet.Place;
    AArticle.Duree = ANet.Duree;
    // The boolean before the table tells whether the reference is required. Label, site and
    // calendar may be absent; subject, weighting, alternance and modality may not.
    AArticle.NumeroLibelle = TraduireIdentEnNumero(b ? b->XiLibelleCours : nullptr,
                                                   ANet.IdentLibelle, false, &ATable, AErreurs);
    AArticle.Etat = ANet.Etat;
    AArticle.Periode = ANet.Periode;
    AArticle.RaisonEchec = ANet.RaisonEchec;
    AArticle.ModeRepartition = ANet.ModeRepartition;
    AArticle.ModeRepartitionReel = ANet.ModeRepartitionReel;
    AArticle.Parente = ANet.Parente;
    // The father is not part of the stored row. FinLecture replaces this 0 if it can foresee the
    // row's number.
    AArticle.NumeroCoursPere = 0;
    AArticle.IdentifiantCours = ANet.IdentifiantCours;
    AArticle.ModaliteDElection = ANet.ModaliteDElection;
    AArticle.AvecInterClasse = ANet.AvecInterClasse;
    AArticle.Fractionnable = ANet.Fractionnable;
    AArticle.NumeroMatiere = TraduireIdentEnNumero(b ? b->XiMatiere : nullptr, ANet.IdentMatiere,
                                                   true, &ATable, AErreurs);
    AArticle.NumeroSite =
        TraduireIdentEnNumero(b ? b->XiSite : nullptr, ANet.IdentSite, false, &ATable, AErreurs);
    AArticle.NumeroPonderation = TraduireIdentEnNumero(
        b ? b->XiPonderation : nullptr, ANet.IdentPonderation, true, &ATable, AErreurs);
    AArticle.NumeroAlternance = TraduireIdentEnNumero(
        b ? b->XiAlternance : nullptr, ANet.IdentAlternance, true, &ATable, AErreurs);
    AArticle.NumeroModalite = TraduireIdentEnNumero(b ? b->XiModalite : nullptr, ANet.IdentModalite,
                                                    true, &ATable, AErreurs);
    AArticle.NumeroCalendrier = TraduireIdentEnNumero(
        b ? b->XiCalendrier : nullptr, ANet.IdentCalendrier, false, &ATable, AErreurs);
    AArticle.CoursFilsVolatiles = ANet.CoursFilsVolatiles;
    AArticle.StatusExportationDorvane = ANet.StatusExportationDorvane;
    AArticle.StatutExportationSTSWEB = ANet.StatutExportationSTSWEB;
    AArticle.CoEnseignement = ANet.CoEnseignement;
    AArticle.PersonnaliseForce = ANet.PersonnaliseForce;
    AArticle.ImpressionMonoBloc = ANet.ImpressionMonoBloc;
    AArticle.ImpressionSeancesProfs = ANet.ImpressionSeancesProfs;
}

// The older layouts kept no place on hold and no last known place: a placed course of its
// own (no child, a normal status, imposed or placed) keeps its place as the last known one.
template <class TNet> void PlacesAnciennes(const TNet &ANet, uint8_t AStatut, TypeCours &AArticle) {
    // The same lock under the name the older layouts give it.
    AArticle.VerrouSouple = ANet.VerrouJaune;
    AArticle.PlaceMiseEnAttente = TXiCours::PlaceAucune;
    // A placed course at place 37 gets 37 here; the same course as a child, or with a non-zero
    // status, gets PlaceAucune.
    AArticle.DernierePlaceConnue =
        ANet.Parente != CoursFils && AStatut == 0 && (ANet.Etat == Impose || ANet.Etat == Pose)
            ? ANet.Place
            : TXiCours::PlaceAucune;
}

// The father a child's relation names, when that father exists and is no child; else 0.
// One lookup: a chain is never walked.
uint32_t PereValide(const TXiCours &ACours, const TXiRelationCours *ARelations, uint32_t AFils,
                    bool &APereFils) {
    // Set before the first return, so callers may pass an uninitialised variable.
    APereFils = false;
    if (!ARelations) return 0;
    const TypeRelationCours *r = ARelations->Get(ARelations->RelationDuFils(AFils));
    if (!r) return 0;
    const TypeCours *pere = ACours.Get(r->NumeroCoursPere);
    // A missing father gives 0 without raising the flag, so it is not reported as a father that is
    // itself a child.
    if (!pere) return 0;
    // A relation from a course to itself counts as invalid too. If 12 names 7 and 7 is a child of
    // 3, 12 gets 0 and the flag, not 3.
    if (r->NumeroCoursPere == AFils || pere->Parente == CoursFils) {
        APereFils = true;
        return 0;
    }
    return r->NumeroCoursPere;
}

// The hooks after a row is made or changed through the table.
void ApresEcriture(TBaseViVur *ABase, uint32_t ANumero) {
    if (!ABase || !ABase->XiCours) return;
    TXiCours &cours = *ABase->XiCours;
    const TypeCours *c = cours.Get(ANumero);
    if (!c) return;
    // Comes before the test on the father, so the identifier is reserved even when nothing else
    // needs doing.
    cours.ReserverIdentifiantCours(c->IdentifiantCours);
    if (c->NumeroCoursPere != 0) return;
    // A copy, as the pointer leads to the table's own row. The father is filled in first, so that
    // the alternance query sees the completed course.
    TypeCours r = *c;
    r.NumeroCoursPere =
        ABase->XiRelationCours ? ABase->XiRelationCours->CoursPereOuLuiMeme(ANumero) : ANumero;
    r.AlternanceAutomatique = AlternanceAutomatique(*ABase, r);
    // Unchecked: only the row's own links change, and no second notice is due.
    cours.ModifierArticle(ANumero, &r);
}

// The number the table gives the row about to be made: the next slot when none is free, else
// unknown (0).
uint32_t NumeroPrevu(const TXiCours &ACours) {
    // As many articles as slots means there is no hole to reuse. With a Base() of 0, ten articles
    // in ten slots give 11, while nine in ten slots give 0, since the slot to be reused is not
    // known.
    return uint32_t(ACours.NombreArticles()) == ACours.NombreEmplacements()
               ? ACours.Base() + ACours.NombreEmplacements() + 1
               : 0;
}

// What every layout derives once the row is whole: the automatic alternance as a creation
// sets it (the flag is not stored), and the father of the row as the per-row step would make
// it, under the number the row is about to get, so that the step finds nothing to write
// (a guess the step checks).
void FinLecture(const TNetViVur &ATable, TypeCours &AArticle) {
    const TBaseViVur *b = ATable.BaseViVur();
    // Needs the alternance and the other fields already read, which is why each layout calls
    // FinLecture last.
    AArticle.AlternanceAutomatique = b && AlternanceAutomatique(*b, AArticle);
    if (!b || !b->XiCours) return;
    const uint32_t n = NumeroPrevu(*b->XiCours);
    // Required by PereValide but not used here; a father that is a child is reported later by
    // ReparerPeres.
    bool pereFils;
    // A course that is no child is its own father, so it takes the foreseen number, or 0 if that
    // is unknown. A child is looked up only under a known number.
    AArticle.NumeroCoursPere = AArticle.Parente != CoursFils ? n
                               : n ? PereValide(*b->XiCours, b->XiRelationCours, n, pereFils)
                                   : 0;
}

} // namespace

// Merges five old statuses into three. Replacement and supervision become the same status, and the
// old layout's reader keeps them apart through EstPermanence. Cancelled and historical courses are
// no longer distinguished, and an unlisted value counts as normal teaching.
TypeStatutCours StatutCoursDepuisAvant26(uint8_t AStatut) {
    switch (AStatut) {
    case AV26_ConseilDeClasse: return ConseilDeClasse;
    case AV26_EnseignementRemplacement:
    case AV26_EnseignementPermanence: return EnseignementRemplacement;
    case AV26_EnseignementAnnule:
    case AV26_EnseignementHistorique: return EnseignementHistorique;
    default: return EnseignementNormal;
    }
}

// Corrects the guess made by FinLecture now that the row's real number is known. A child whose
// relation or father is not in the tables yet gets 0 here and is settled by ReparerPeres.
void CoursLus::ApresLecture(TBaseViVur *ABase, uint32_t ANumero) {
    if (!ABase || !ABase->XiCours) return;
    TXiCours &cours = *ABase->XiCours;
    const TypeCours *c = cours.Get(ANumero);
    if (!c) return;
    // Done for each row read, before the early return, whether or not the father changes.
    cours.ReserverIdentifiantCours(c->IdentifiantCours);
    uint32_t pere = ANumero;
    if (c->Parente == CoursFils) {
        bool pereFils;
        pere = PereValide(cours, ABase->XiRelationCours, ANumero, pereFils);
    }
    // The usual way out when the guess was right: no write takes place.
    if (pere == c->NumeroCoursPere) return;
    TypeCours r = *c;
    r.NumeroCoursPere = pere;
    cours.ModifierArticle(ANumero, &r);
}

// Meant for when the table is complete, since a child can be read before its father. Rows listed
// in AInchanges are skipped altogether, without a check or a report.
void CoursLus::ReparerPeres(TNetViVur &ATable, TPtr<IErreur> &AErreurs,
                            const QSet<uint32_t> &AInchanges) {
    TBaseViVur *b = ATable.BaseViVur();
    if (!b || !b->XiCours) return;
    TXiCours &cours = *b->XiCours;
    // The order of the rows does not matter: PereValide looks at the relation and at Parente,
    // neither of which this loop changes.
    for (const uint32_t n : cours.TousLesNumeros()) {
        if (AInchanges.contains(n)) continue;
        const TypeCours *c = cours.Get(n);
        TypeCours r = *c;
        if (c->Parente != CoursFils) {
            r.NumeroCoursPere = n;
        } else {
            bool pereFils;
            r.NumeroCoursPere = PereValide(cours, b->XiRelationCours, n, pereFils);
            // The flag can be true only if the relations table exists, so it may be dereferenced
            // in the message. The father is set to 0 in this case, so its identifier has to come
            // from the relation.
            if (pereFils)
                AjouterErreurDeserialisation(
                    &ATable, AErreurs,
                    Format(ChargerChaineRessourceTraduite(NetCours_RS_PereFils),
                           QString::number(c->Ident),
                           QString::number(
                               cours.IdentDeNumero(b->XiRelationCours->CoursPereOuLuiMeme(n)))));
        }
        // Only rows whose father really changes are written.
        if (r.NumeroCoursPere != c->NumeroCoursPere) cours.ModifierArticle(n, &r);
    }
}

// --- the current layout ---

void TNetCours::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetCours &ANet,
                                   TypeCours &AArticle, uint8_t) {
    // Fills the shared fields first, then those whose form differs between layouts.
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.StatutCours = ANet.StatutCours;
    AArticle.VerrouSouple = ANet.VerrouSouple;
    AArticle.EstPermanence = ANet.EstPermanence;
    AArticle.PlaceMiseEnAttente = ANet.PlaceMiseEnAttente;
    AArticle.DernierePlaceConnue = ANet.DernierePlaceConnue;
    FinLecture(*this, AArticle);
}

// The father and the automatic alternance flag are left out on purpose of the stored row: reading
// derives both again.
void TNetCours::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeCours &AArticle,
                                 TypeNetCours &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    // Starts from an empty row, so nothing from a previous use of ANet can be saved with this one.
    ANet = TypeNetCours{};
    ANet.Ident = AArticle.Ident;
    ANet.IdentificateurBaseTav = AArticle.IdentificateurBaseTav;
    ANet.IdentTAV = AArticle.IdentTav;
    ANet.StatutCours = AArticle.StatutCours;
    ANet.ChoixSemaine = AArticle.ChoixSemaine;
    ANet.DomaineCours = AArticle.DomaineCours;
    ANet.DomainePotentiel = AArticle.DomainePotentiel;
    ANet.DomaineAppel = AArticle.DomaineAppel;
    ANet.DomaineAppelSaisieProprietaire = AArticle.DomaineAppelSaisieProprietaire;
    ANet.Place = AArticle.Place;
    ANet.Duree = AArticle.Duree;
    // The required and optional references match those of LireCommun, so a row that was written
    // without an error is read under the same rules.
    ANet.IdentLibelle = TraduireNumeroEnIdent(b ? b->XiLibelleCours : nullptr,
                                              AArticle.NumeroLibelle, false, this, AErreurs);
    ANet.Etat = AArticle.Etat;
    ANet.Periode = AArticle.Periode;
    ANet.RaisonEchec = AArticle.RaisonEchec;
    ANet.ModeRepartition = AArticle.ModeRepartition;
    ANet.ModeRepartitionReel = AArticle.ModeRepartitionReel;
    ANet.Parente = AArticle.Parente;
    ANet.IdentifiantCours = AArticle.IdentifiantCours;
    ANet.ModaliteDElection = AArticle.ModaliteDElection;
    ANet.AvecInterClasse = AArticle.AvecInterClasse;
    ANet.Fractionnable = AArticle.Fractionnable;
    ANet.IdentMatiere = TraduireNumeroEnIdent(b ? b->XiMatiere : nullptr, AArticle.NumeroMatiere,
                                              true, this, AErreurs);
    ANet.IdentSite =
        TraduireNumeroEnIdent(b ? b->XiSite : nullptr, AArticle.NumeroSite, false, this, AErreurs);
    ANet.IdentPonderation = TraduireNumeroEnIdent(b ? b->XiPonderation : nullptr,
                                                  AArticle.NumeroPonderation, true, this, AErreurs);
    ANet.IdentAlternance = TraduireNumeroEnIdent(b ? b->XiAlternance : nullptr,
                                                 AArticle.NumeroAlternance, true, this, AErreurs);
    ANet.IdentModalite = TraduireNumeroEnIdent(b ? b->XiModalite : nullptr, AArticle.NumeroModalite,
                                               true, this, AErreurs);
    ANet.IdentCalendrier = TraduireNumeroEnIdent(b ? b->XiCalendrier : nullptr,
                                                 AArticle.NumeroCalendrier, false, this, AErreurs);
    ANet.CoursFilsVolatiles = AArticle.CoursFilsVolatiles;
    ANet.StatusExportationDorvane = AArticle.StatusExportationDorvane;
    ANet.StatutExportationSTSWEB = AArticle.StatutExportationSTSWEB;
    ANet.CoEnseignement = AArticle.CoEnseignement;
    ANet.PersonnaliseForce = AArticle.PersonnaliseForce;
    ANet.ImpressionMonoBloc = AArticle.ImpressionMonoBloc;
    ANet.ImpressionSeancesProfs = AArticle.ImpressionSeancesProfs;
    ANet.VerrouSouple = AArticle.VerrouSouple;
    ANet.EstPermanence = AArticle.EstPermanence;
    ANet.PlaceMiseEnAttente = AArticle.PlaceMiseEnAttente;
    ANet.DernierePlaceConnue = AArticle.DernierePlaceConnue;
}

// Returns no error of its own; problems with fathers are gathered once, by the pass over the whole
// table.
TPtr<IErreur> TNetCours::ApresLectureArticle(const void *, uint32_t ANumero, const void *) {
    CoursLus::ApresLecture(BaseViVur(), ANumero);
    return {};
}

TPtr<IErreur> TNetCours::TraiterConvertisseursPostTable() {
    TPtr<IErreur> erreurs;
    // Runs before the inherited converters, so that they find the fathers already settled. Their
    // errors are added to the same result.
    CoursLus::ReparerPeres(*this, erreurs);
    AjouterErreurFille(TNetViVurType::TraiterConvertisseursPostTable(), erreurs);
    return erreurs;
}

// The row is completed before the inherited step runs. The same order holds for a modification.
void TNetCours::ApresCreationArticle(uint32_t ANumero) {
    ApresEcriture(BaseViVur(), ANumero);
    TNetViVurType::ApresCreationArticle(ANumero);
}

void TNetCours::ApresModificationArticle(uint32_t ANumero) {
    ApresEcriture(BaseViVur(), ANumero);
    TNetViVurType::ApresModificationArticle(ANumero);
}

// --- the older layouts ---

void TNetCoursVuzAvant27_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetCoursAvant27_0_0 &ANet,
                                                 TypeCours &AArticle, uint8_t) {
    // This layout already has the current statuses and the supervision flag; only the lock's name
    // and the two extra places need PlacesAnciennes.
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.StatutCours = ANet.StatutCours;
    AArticle.EstPermanence = ANet.EstPermanence;
    PlacesAnciennes(ANet, uint8_t(ANet.StatutCours), AArticle);
    FinLecture(*this, AArticle);
}

TPtr<IErreur> TNetCoursVuzAvant27_0_0::ApresLectureArticle(const void *, uint32_t ANumero,
                                                           const void *) {
    CoursLus::ApresLecture(BaseViVur(), ANumero);
    return {};
}

// Same order as in the current layout: fathers first, then the inherited converters.
TPtr<IErreur> TNetCoursVuzAvant27_0_0::TraiterConvertisseursPostTable() {
    TPtr<IErreur> erreurs;
    CoursLus::ReparerPeres(*this, erreurs);
    AjouterErreurFille(TNetViVurTypeAncien::TraiterConvertisseursPostTable(), erreurs);
    return erreurs;
}

void TNetCoursVuzAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                 const TypeNetCoursAvant26_0_0 &ANet,
                                                 TypeCours &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.StatutCours = StatutCoursDepuisAvant26(uint8_t(ANet.StatutCours));
    // Taken from the old status, because the converted one no longer tells supervision from
    // replacement: both give EnseignementRemplacement, but only the former sets this flag.
    AArticle.EstPermanence = ANet.StatutCours == AV26_EnseignementPermanence;
    // Gets the old status, not the converted one. An unlisted non-zero value, though converted to
    // normal teaching, therefore leaves no last known place.
    PlacesAnciennes(ANet, uint8_t(ANet.StatutCours), AArticle);
    FinLecture(*this, AArticle);
}

TPtr<IErreur> TNetCoursVuzAvant26_0_0::ApresLectureArticle(const void *, uint32_t ANumero,
                                                           const void *) {
    CoursLus::ApresLecture(BaseViVur(), ANumero);
    return {};
}

// Repeated in each layout class, as the classes share the work through CoursLus and not through a
// common override.
TPtr<IErreur> TNetCoursVuzAvant26_0_0::TraiterConvertisseursPostTable() {
    TPtr<IErreur> erreurs;
    CoursLus::ReparerPeres(*this, erreurs);
    AjouterErreurFille(TNetViVurTypeAncien::TraiterConvertisseursPostTable(), erreurs);
    return erreurs;
}

// Picks the class by the version of the base: below 26 the oldest layout, from 26 to below 27 the
// middle one, and the current one from 27. A further layout needs its bound added in ascending
// order.
TNetXi *TInstanciateurCours::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetCoursVuzAvant26_0_0>()},
                      {{27}, ClasseNetXi<TNetCoursVuzAvant27_0_0>()}},
                     ClasseNetXi<TNetCours>()),
        TXiCours::ClassType(), QStringLiteral("COURS"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
