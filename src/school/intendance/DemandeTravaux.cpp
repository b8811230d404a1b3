/*
 * Keeps the work requests and finds them by place, nature, requester or state. Each search fills
 * the key fields of one index and asks it for the matching row numbers; searches over several
 * states query the index once per state and gather the results in a set. The constructor creates
 * the indexes, while the links to other tables are declared separately in DeclarerReferencements.
 */
#include "school/intendance/DemandeTravaux.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Adapts the typed place comparison to untyped field pointers. Both pointers must address a
// TypeLieuIntendance, so this comparator suits the Lieu field alone.
int32_t ComparerLieux(const void *A, const void *B) {
    return ComparerLieuIntendance(*static_cast<const TypeLieuIntendance *>(A),
                                  *static_cast<const TypeLieuIntendance *>(B));
}
} // namespace

TXiDemandeTravaux_Base::TXiDemandeTravaux_Base(TXiLieuDossier &ALieux, TXiNatureTravaux &ANatures,
                                               TXiPersonnel &APersonnels,
                                               TXiPersonnelHistorique &APersonnelsHisto,
                                               TXiProfesseur &AProfesseurs,
                                               TXiProfesseurHistorique &AProfesseursHisto,
                                               TXiSalle &ASalles)
    : TXiClientServeur(u"TXiDemandeTravaux"_s), FLieux(ALieux), FNatures(ANatures),
      FPersonnels(APersonnels), FPersonnelsHisto(APersonnelsHisto), FProfesseurs(AProfesseurs),
      FProfesseursHisto(AProfesseursHisto), FSalles(ASalles) {
    // The whole place compares by genre first, as the place type orders itself.
    DefinirComparateurChamp(*this, u"Lieu"_s, &ComparerLieux);
    // Lieu is a single column here and in the next index, so both rely on the comparator set just
    // above for the order of places.
    FIndexProgrammationLieu = CreerIndex(false, {u"DateProgrammation"_s, u"Lieu"_s});
    FIndexDemandeLieu = CreerIndex(false, {u"DateDemande"_s, u"Lieu"_s});
    FIndexDemandeDemandeur =
        CreerIndex(false, {u"DateDemande"_s, u"GenreDemandeur"_s, u"NumeroDemandeur"_s});
    FIndexRealisationDemandeur =
        CreerIndex(false, {u"DateRealisation"_s, u"GenreDemandeur"_s, u"NumeroDemandeur"_s});
    FIndexEtatDemande = CreerIndex(false, {u"Etat"_s, u"DateDemande"_s});
    // The first three columns serve DemandesDeDemandeurDansEtats; the date only orders the
    // requests that share a state and a requester.
    FIndexEtatDemandeurDemande =
        CreerIndex(false, {u"Etat"_s, u"GenreDemandeur"_s, u"NumeroDemandeur"_s, u"DateDemande"_s});
    // Here the place is split into its two parts, genre first, the same two fields that the place
    // reference declares.
    FIndexLieu = CreerIndex(false, {u"Lieu.Genre"_s, u"Lieu.Numero"_s});
    FIndexNature = CreerIndex(false, {u"NumeroNature"_s});
    FIndexDemandeur = CreerIndex(false, {u"GenreDemandeur"_s, u"NumeroDemandeur"_s});
    Referencements().ProposerIndex(*FIndexLieu);
    Referencements().ProposerIndex(*FIndexNature);
    Referencements().ProposerIndex(*FIndexDemandeur);
}

void TXiDemandeTravaux_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The true goes with a nature that may be 0; the required columns of the other tables pass
    // false.
    DeclarerReferencement({u"NumeroNature"_s}, &FNatures, true);
    // Lieu.Numero has no fixed target table: the genre selects it, so the same number under two
    // genres means two different places.
    DeclarerReferencementParGenre(InfoType<TypeGenreLieuIntendance>(), false, {u"Lieu.Numero"_s},
                                  u"Lieu.Genre"_s, true);
    DeclarerReferenceAuteur(*this, u"NumeroDemandeur"_s, u"GenreDemandeur"_s, false);
}

void TXiDemandeTravaux::ValeursParDefautDe(TypeDemandeTravaux &ARecord) const {
    ViderArticle(&ARecord);
    // The time of day is the fractional part of the date, so truncating leaves the day alone:
    // 45000.75 becomes 45000.
    ARecord.DateDemande = std::trunc(Maintenant());
    ARecord.Lieu = SalleNonSelectionnee;
}

bool TXiDemandeTravaux::EstSupprimable(uint32_t ANumero) const { return Get(ANumero) != nullptr; }

TCardinalDynArray TXiDemandeTravaux::DemandesDeLieu(uint32_t ALieu,
                                                    TypeGenreLieuIntendance AGenre) const {
    // Zeroed as a whole, although the index reads only the genre and number of Lieu.
    TypeDemandeTravaux cle{};
    cle.Lieu = TypeLieuIntendance(AGenre, ALieu);
    return FIndexLieu->NumerosDeCle(&cle);
}

TCardinalDynArray TXiDemandeTravaux::DemandesDeNature(uint32_t ANature) const {
    return NumerosDeChamp(*FIndexNature, &TypeDemandeTravaux::NumeroNature, ANature);
}

TCardinalDynArray TXiDemandeTravaux::DemandesDeDemandeur(uint32_t ADemandeur,
                                                         TypeGenreIndividuAuteur AGenre) const {
    TypeDemandeTravaux cle{};
    // Genre and number go together, since a number identifies a requester only within the table of
    // its genre.
    cle.GenreDemandeur = AGenre;
    cle.NumeroDemandeur = ADemandeur;
    return FIndexDemandeur->NumerosDeCle(&cle);
}

TypeIndividuAuteur TXiDemandeTravaux::Demandeur(uint32_t ADemande) const {
    if (const TypeDemandeTravaux *d = Get(ADemande)) return {d->GenreDemandeur, d->NumeroDemandeur};
    return {};
}

TypeEnsembleCardinal
TXiDemandeTravaux::DemandesDansEtats(const TypeEnsembleEtatsAvancement &AEtats) const {
    TypeEnsembleCardinal r;
    // Covers the eight ordinals the set can hold, not just the four named states, so requests with
    // a damaged state can be found too. A set holding tea_Demande and ordinal 5 leads to two
    // searches, at e = 0 and e = 5.
    for (int e = 0; e < 8; ++e)
        if (AEtats.Contient(TypeEtatAvancement(e)))
            r.Add(NumerosDeChamp(*FIndexEtatDemande, &TypeDemandeTravaux::Etat,
                                 TypeEtatAvancement(e), 1));
    return r;
}

TypeEnsembleCardinal
TXiDemandeTravaux::DemandesDeDemandeurDansEtats(const TypeEnsembleEtatsAvancement &AEtats,
                                                const TypeIndividuAuteur &ADemandeur) const {
    TypeEnsembleCardinal r;
    TypeDemandeTravaux cle{};
    // The requester is the same for every state, so it is filled in once and only Etat changes
    // inside the loop.
    cle.GenreDemandeur = ADemandeur.Genre;
    cle.NumeroDemandeur = ADemandeur.Numero;
    for (int e = 0; e < 8; ++e)
        if (AEtats.Contient(TypeEtatAvancement(e))) {
            cle.Etat = TypeEtatAvancement(e);
            // The 3 leaves DateDemande, the fourth column, out of the comparison. With all four
            // columns the zero date of cle would take part, and only requests bearing that date
            // would match.
            r.Add(FIndexEtatDemandeurDemande->NumerosDeCle(&cle, 3));
        }
    return r;
}
