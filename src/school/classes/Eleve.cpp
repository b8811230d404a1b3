/*
 * Keeps the pupil table: its indexes, its links to other tables and the queries on its rows. The
 * constructor creates the indexes, and DeclarerReferencements ties the fields to the other tables.
 * A query then either looks up a key in one of the indexes or walks the whole table through
 * ElevesTels. The field getters start from Get and fall back to a default when the pupil is
 * missing, while contact details take a second step through GetCoordonnees. Moins combines lists
 * as ascending numbers, so a query's order matters. The extraction setters are the part that
 * writes rows.
 */
#include "school/classes/Eleve.h"

#include "core/dates/DateHeure.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Locale.h"
#include "core/texte/Chaine.h"
#include "core/texte/Encodage.h"
#include "data/tables/index/UtilRechercheArticle.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/types/IntervalDateTime.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Drops the time of day, the fraction of a TDateTime: 45000.75 becomes 45000. EstSorti needs this,
// since a pupil whose exit is dated 45000 is still present on that day, and 45000.75 would already
// be past it.
TDateTime Aujourdhui() { return std::trunc(Maintenant()); }

QString EnAscii(const QString &ATexte) {
    return ConvertirParEncodage(ATexte, EncodageDePageDeCode(PageDeCodeAscii));
}

bool EgauxSansCasseNiAccents(const QString &A, const QString &B) {
    return ComparerTexteSansCasseNiAccents(A, B) == 0;
}

QString SansCaracteres(QString ATexte, const QString &ACaracteres) {
    SupprimerCaracteres(ATexte, ACaracteres);
    return ATexte;
}

// A without the numbers of B, both ascending.
TCardinalDynArray Moins(const TCardinalDynArray &A, const TCardinalDynArray &B) {
    // Both lists are read once side by side, so an unsorted one gives a wrong result without any
    // error. {1, 2, 3, 5} without {2, 5} gives {1, 3}. A number twice in A and once in B would be
    // left once, which is why SeparerElevesSortis removes duplicates first.
    TCardinalDynArray r;
    std::set_difference(A.begin(), A.end(), B.begin(), B.end(), std::back_inserter(r));
    return r;
}
} // namespace

TXiEleve_Base::TXiEleve_Base(TXiAuthentifiant &AAuthentifiants,
                             TXiAutorisationSortie &AAutorisations, TXiCivilite &ACivilites,
                             TXiCompagnieAssurance &ACompagnies, TXiCoordonnees &ACoordonnees,
                             TXiDivisionGEP &ADivisions, TXiDossierMedical &ADossiers,
                             TXiEleveGEP &AElevesGEP, TXiEtablissement &AEtablissements,
                             TXiEtablissementBase &AEtablissementsBase, TXiExamenScolaire &AExamens,
                             TXiFichierExterne &AFichiers, TXiFiliere &AFilieres, TXiMEF &AMEF,
                             TXiMotifDeSortie &AMotifs, TXiMutuelle &AMutuelles, TXiO365 &AO365,
                             TXiPays &APays, TXiProvenance &AProvenances,
                             TXiRaisonNonCotisationMutuelle &ARaisons, TXiRegimeEleve &ARegimes,
                             TXiStatutEleve &AStatuts, TXiVille &AVilles)
    : TXiClientServeur(u"TXiEleve"_s), FAuthentifiants(AAuthentifiants),
      FAutorisations(AAutorisations), FCivilites(ACivilites), FCompagnies(ACompagnies),
      FCoordonnees(ACoordonnees), FDivisions(ADivisions), FDossiers(ADossiers),
      FElevesGEP(AElevesGEP), FEtablissements(AEtablissements),
      FEtablissementsBase(AEtablissementsBase), FExamens(AExamens), FFichiers(AFichiers),
      FFilieres(AFilieres), FMEF(AMEF), FMotifs(AMotifs), FMutuelles(AMutuelles), FO365(AO365),
      FPays(APays), FProvenances(AProvenances), FRaisons(ARaisons), FRegimes(ARegimes),
      FStatuts(AStatuts), FVilles(AVilles) {
    // Turns a filter method into the function that tells an index, row by row, whether the row
    // enters it. The pointers name the base class while the bodies belong to TXiEleve, so the call
    // must wait until the whole object is built.
    const auto filtre = [this](auto AFiltre) {
        return AdapterModeIndex<TypeEleve>(
            [this, AFiltre](const TypeEleve &A) { return (this->*AFiltre)(A); });
    };
    const auto index = [this](const QStringList &AChamps) { return CreerIndex(false, AChamps); };
    FIndexNomPrenomDate = CreerIndex(true, {u"Nom"_s, u"Prenom"_s, u"InfoNaissance.Date"_s});
    FIndexSconet = index({u"IdentSconet"_s, u"NumeroDefautEtablissementBase"_s});
    FIndexEleveGEP = index({u"NumeroEleveGEP"_s});
    // The flag comes first so that a search on one field finds the rows of one flag value; the two
    // name fields then order those rows.
    FIndexExtraits = index({u"!EstExtrait"_s, u"Nom"_s, u"Prenom"_s});
    FIndexNumeroNational =
        CreerIndexAvecMode(filtre(&TXiEleve_Base::FiltreNumeroNational), {u"NumeroNational"_s});
    FIndexNumeroDansEtablissement = index({u"NumeroDansEtablissement"_s});
    FIndexIdPrv = index({u"IdPrv"_s});
    FIndexAuthentifiantENT = index({u"NumeroAuthentifiantENT"_s});
    FIndexAuthentifiant = index({u"NumeroAuthentifiant"_s});
    FIndexAuthentifiantCAS = CreerIndexAvecMode(filtre(&TXiEleve_Base::FiltreAuthentifiantCAS),
                                                {u"NumeroAuthentifiantCAS"_s});
    FIndexPhoto = CreerIndexAvecMode(filtre(&TXiEleve_Base::FiltreFichierExternePhoto),
                                     {u"NumeroFichierExternePhoto"_s});
    FIndexDortoir = index({u"Dortoir"_s, u"NumeroChambre"_s});
    FIndexDateNaissance = index({u"InfoNaissance.Date"_s});
    FIndexNomPrenomDateSansCasse = index({u"Nom^"_s, u"Prenom^"_s, u"InfoNaissance.Date"_s});
    FIndexAuthentifiantIManuel = index({u"NumeroAuthentifiantIManuel"_s});
    FIndexAuthentifiantImportENT = index({u"NumeroAuthentifiantImportENT"_s});
    FIndexAutorisationSortie = index({u"ScolariteActive.NumeroAutorisationSortie"_s});
    FIndexCivilite = index({u"NumeroCivilite"_s});
    FIndexCompagnieAssurance = index({u"NumeroCompagnieAssurance"_s});
    FIndexCoordonnees = index({u"NumeroCoordonnees"_s});
    // Pupils are tied to a GEP division by its name, not by a number, so this index has no
    // reference to serve and is left out of the list below.
    FIndexNomDivisionGEP = index({u"NomDivisionGEP"_s});
    FIndexDossierMedical = index({u"NumeroDossierMedical"_s});
    FIndexDernierEtablissement = index({u"NumeroDernierEtablissement"_s});
    FIndexEtablissementPrecedent = index({u"ScolaritePrecedente.NumeroEtablissement"_s});
    FIndexEtablissementBase = index({u"NumeroDefautEtablissementBase"_s});
    FIndexExamenScolaire = index({u"NumeroExamenScolaire"_s});
    FIndexFiliere = index({u"NumeroFiliere"_s});
    FIndexMEFActif = index({u"ScolariteActive.NumeroMEF"_s});
    FIndexMEFPrecedent = index({u"ScolaritePrecedente.NumeroMEF"_s});
    FIndexMEFPrevisionnel = index({u"ScolaritePrevisionnelle.NumeroMEF"_s});
    FIndexMotifDeSortie = index({u"NumeroMotifDeSortie"_s});
    FIndexMutuelle = index({u"NumeroMutuelle"_s});
    FIndexO365 = index({u"NumeroO365"_s});
    FIndexPaysNaissance = index({u"InfoNaissance.NumeroPaysNaissance"_s});
    FIndexPaysNationalite = index({u"InfoNaissance.NumeroPaysNat"_s});
    FIndexProvenance = index({u"NumeroProvenance"_s});
    FIndexRaisonNonCotisation = index({u"NumeroRaisonNonCotisationMutuelle"_s});
    FIndexRegime = index({u"ScolariteActive.NumeroRegimeEleve"_s});
    FIndexStatut = index({u"ScolariteActive.NumeroStatutEleve"_s});
    FIndexStatutPrecedent = index({u"ScolaritePrecedente.NumeroStatutEleve"_s});
    FIndexVilleNaissance = index({u"InfoNaissance.NumeroVilleNaissance"_s});
    // The references reuse the keys; the CAS and photo keys leave rows out, so their
    // references keep keys of their own.
    for (TIndex *i : {FIndexEleveGEP,
                      FIndexAuthentifiantENT,
                      FIndexAuthentifiant,
                      FIndexAuthentifiantIManuel,
                      FIndexAuthentifiantImportENT,
                      FIndexAutorisationSortie,
                      FIndexCivilite,
                      FIndexCompagnieAssurance,
                      FIndexCoordonnees,
                      FIndexDossierMedical,
                      FIndexDernierEtablissement,
                      FIndexEtablissementPrecedent,
                      FIndexEtablissementBase,
                      FIndexExamenScolaire,
                      FIndexFiliere,
                      FIndexMEFActif,
                      FIndexMEFPrecedent,
                      FIndexMEFPrevisionnel,
                      FIndexMotifDeSortie,
                      FIndexMutuelle,
                      FIndexO365,
                      FIndexPaysNaissance,
                      FIndexPaysNationalite,
                      FIndexProvenance,
                      FIndexRaisonNonCotisation,
                      FIndexRegime,
                      FIndexStatut,
                      FIndexStatutPrecedent,
                      FIndexVilleNaissance})
        Referencements().ProposerIndex(*i);
}

void TXiEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The field names are strings that the compiler does not check: renaming a field of TypeEleve
    // means changing it here and in the index definitions too.
    const auto reference = [this](const QString &AChamp, TXiClientServeur_ &ACible, bool AZero) {
        DeclarerReferencement({AChamp}, &ACible, AZero);
    };
    // The last argument is true for fields where 0 stands for no reference, such as the regime,
    // whose rows at 0 ExisteEleveSansRegime looks for. The exit authorisation passes false and
    // receives its value from the table in ValeursParDefautDe.
    reference(u"NumeroAuthentifiant"_s, FAuthentifiants, false);
    reference(u"NumeroAuthentifiantCAS"_s, FAuthentifiants, true);
    reference(u"NumeroAuthentifiantENT"_s, FAuthentifiants, false);
    reference(u"NumeroAuthentifiantIManuel"_s, FAuthentifiants, true);
    reference(u"NumeroAuthentifiantImportENT"_s, FAuthentifiants, true);
    reference(u"ScolariteActive.NumeroAutorisationSortie"_s, FAutorisations, false);
    reference(u"NumeroCivilite"_s, FCivilites, true);
    reference(u"NumeroCompagnieAssurance"_s, FCompagnies, true);
    reference(u"NumeroCoordonnees"_s, FCoordonnees, true);
    reference(u"NumeroDossierMedical"_s, FDossiers, true);
    reference(u"NumeroEleveGEP"_s, FElevesGEP, true);
    reference(u"NumeroDernierEtablissement"_s, FEtablissements, true);
    reference(u"ScolaritePrecedente.NumeroEtablissement"_s, FEtablissements, true);
    reference(u"NumeroDefautEtablissementBase"_s, FEtablissementsBase, true);
    reference(u"NumeroExamenScolaire"_s, FExamens, true);
    reference(u"NumeroFichierExternePhoto"_s, FFichiers, true);
    reference(u"NumeroFiliere"_s, FFilieres, true);
    reference(u"ScolariteActive.NumeroMEF"_s, FMEF, true);
    reference(u"ScolaritePrecedente.NumeroMEF"_s, FMEF, true);
    reference(u"ScolaritePrevisionnelle.NumeroMEF"_s, FMEF, true);
    reference(u"NumeroMotifDeSortie"_s, FMotifs, true);
    reference(u"NumeroMutuelle"_s, FMutuelles, true);
    reference(u"NumeroO365"_s, FO365, true);
    reference(u"InfoNaissance.NumeroPaysNaissance"_s, FPays, true);
    reference(u"InfoNaissance.NumeroPaysNat"_s, FPays, true);
    reference(u"NumeroProvenance"_s, FProvenances, true);
    reference(u"NumeroRaisonNonCotisationMutuelle"_s, FRaisons, true);
    reference(u"ScolariteActive.NumeroRegimeEleve"_s, FRegimes, true);
    reference(u"ScolariteActive.NumeroStatutEleve"_s, FStatuts, true);
    reference(u"ScolaritePrecedente.NumeroStatutEleve"_s, FStatuts, true);
    reference(u"InfoNaissance.NumeroVilleNaissance"_s, FVilles, true);
}

// Many pupils may lack a national number, so an empty one is left out of the index instead of
// clashing as a duplicate. A filled one must be unique. NumeroParNumeroNational relies on both.
TypeModeIndexation TXiEleve::FiltreNumeroNational(const TypeEleve &ARecord) const {
    return ARecord.NumeroNational.isEmpty() ? TypeModeIndexation::modeNonIndexe
                                            : TypeModeIndexation::modeUnique;
}

// 0 is kept out, so a search for 0 in this index finds nobody, while another number may belong to
// one pupil at most.
TypeModeIndexation TXiEleve::FiltreAuthentifiantCAS(const TypeEleve &ARecord) const {
    return ARecord.NumeroAuthentifiantCAS == 0 ? TypeModeIndexation::modeNonIndexe
                                               : TypeModeIndexation::modeUnique;
}

TypeModeIndexation TXiEleve::FiltreFichierExternePhoto(const TypeEleve &ARecord) const {
    return ARecord.NumeroFichierExternePhoto == 0 ? TypeModeIndexation::modeNonIndexe
                                                  : TypeModeIndexation::modeUnique;
}

void TXiEleve::ValeursParDefautDe(TypeEleve &ARecord) const {
    // Clearing comes first because it wipes the record; the values set before it would be lost.
    ViderArticle(&ARecord);
    ARecord.NumeroFichierExternePhoto = 0;
    ARecord.ScolariteActive.NumeroAutorisationSortie = FAutorisations.AutorisationAnnuelle();
    ARecord.NumeroDefautEtablissementBase = FEtablissementsBase.NumeroEtablissementBasePrincipal();
    ARecord.IdPrv = 0xFFFFFFFFu;
    ARecord.ScolaritePrevisionnelle.NumeroMEF = 0;
    ARecord.ScolaritePrevisionnelle.NiveauScolaire = ecNul;
    ARecord.ScolaritePrevisionnelle.Comportement = ecNul;
    ARecord.ScolaritePrevisionnelle.Absenteisme = ecNul;
    ARecord.AccesEspaceEleve = true;
}

// --- one pupil ---

uint32_t TXiEleve::NumeroParNomPrenomDate(const QString &ANom, const QString &APrenom,
                                          TDateTime ADateNaissance) const {
    // The key is an otherwise empty record: the index compares the fields it was built on, so the
    // three set here are enough.
    TypeEleve cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    cle.InfoNaissance.Date = ADateNaissance;
    return FIndexNomPrenomDate->NumeroDeCle(&cle);
}

uint32_t TXiEleve::NumeroParNumeroNational(const QString &ANumeroNational) const {
    if (ANumeroNational.isEmpty()) return 0;
    return NumeroDeChamp(*FIndexNumeroNational, &TypeEleve::NumeroNational, ANumeroNational);
}

uint32_t TXiEleve::NumeroParFichierPhoto(uint32_t AFichier) const {
    if (AFichier == 0) return 0;
    return NumeroDeChamp(*FIndexPhoto, &TypeEleve::NumeroFichierExternePhoto, AFichier);
}

uint32_t TXiEleve::NumeroParEleveGEP(uint32_t AEleveGEP) const {
    // Unlike the photo index, this one also holds the rows at 0: without the test, 0 would find
    // some pupil who has no GEP record.
    if (AEleveGEP == 0) return 0;
    return NumeroDeChamp(*FIndexEleveGEP, &TypeEleve::NumeroEleveGEP, AEleveGEP);
}

uint32_t TXiEleve::RechercherNumero(const QString &ANom, const QString &APrenom,
                                    TDateTime ADateNaissance, bool ATolerant) const {
    TypeEleve cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    cle.InfoNaissance.Date = ADateNaissance;
    return TUtilRechercheArticle<TypeEleve>::TrouverNumeroDIndex(
        cle, *FIndexNomPrenomDate, *FIndexNomPrenomDateSansCasse, ATolerant);
}

uint32_t TXiEleve::NumeroParNumeroDansEtablissement(const QString &ANumero) const {
    return NumeroDeChamp(*FIndexNumeroDansEtablissement, &TypeEleve::NumeroDansEtablissement,
                         ANumero);
}

TCardinalDynArray TXiEleve::ElevesDeIdentSconet(uint32_t AIdentSconet,
                                                uint32_t AEtablissementBase) const {
    TypeEleve cle{};
    cle.IdentSconet = AIdentSconet;
    cle.NumeroDefautEtablissementBase = AEtablissementBase;
    return FIndexSconet->NumerosDeCle(&cle);
}

// --- the pupils of one referenced row ---

#define TAV_ELEVES_DE(NOM, INDEX, CHAMP)                                                           \
    TCardinalDynArray TXiEleve::NOM(uint32_t ANumero) const {                                      \
        TypeEleve cle{};                                                                           \
        cle.CHAMP = ANumero;                                                                       \
        return INDEX->NumerosDeCle(&cle);                                                          \
    }
// Each of these methods builds an empty record, sets the one field the index is built on and
// returns the numbers of the rows that share it. The field may be a path, since the macro pastes
// it after the key variable. INDEX must be the index on CHAMP, or the search compares a field that
// was left empty. A call with 0 returns the pupils without that reference, as
// ExisteEleveSansRegime expects, except for the CAS method: its index leaves those rows out, so 0
// gives an empty list.
TAV_ELEVES_DE(ElevesDeAuthentifiant, FIndexAuthentifiant, NumeroAuthentifiant)
TAV_ELEVES_DE(ElevesDeAuthentifiantCAS, FIndexAuthentifiantCAS, NumeroAuthentifiantCAS)
TAV_ELEVES_DE(ElevesDeAuthentifiantENT, FIndexAuthentifiantENT, NumeroAuthentifiantENT)
TAV_ELEVES_DE(ElevesDeAuthentifiantIManuel, FIndexAuthentifiantIManuel, NumeroAuthentifiantIManuel)
TAV_ELEVES_DE(ElevesDeAuthentifiantImportENT, FIndexAuthentifiantImportENT,
              NumeroAuthentifiantImportENT)
TAV_ELEVES_DE(ElevesDeAutorisationSortie, FIndexAutorisationSortie,
              ScolariteActive.NumeroAutorisationSortie)
TAV_ELEVES_DE(ElevesDeCivilite, FIndexCivilite, NumeroCivilite)
TAV_ELEVES_DE(ElevesDeCompagnieAssurance, FIndexCompagnieAssurance, NumeroCompagnieAssurance)
TAV_ELEVES_DE(ElevesDeCoordonnees, FIndexCoordonnees, NumeroCoordonnees)
TAV_ELEVES_DE(ElevesDeDossierMedical, FIndexDossierMedical, NumeroDossierMedical)
TAV_ELEVES_DE(ElevesDeEleveGEP, FIndexEleveGEP, NumeroEleveGEP)
TAV_ELEVES_DE(ElevesDeDernierEtablissement, FIndexDernierEtablissement, NumeroDernierEtablissement)
TAV_ELEVES_DE(ElevesDeEtablissementPrecedent, FIndexEtablissementPrecedent,
              ScolaritePrecedente.NumeroEtablissement)
TAV_ELEVES_DE(ElevesDeEtablissementBase, FIndexEtablissementBase, NumeroDefautEtablissementBase)
TAV_ELEVES_DE(ElevesDeExamenScolaire, FIndexExamenScolaire, NumeroExamenScolaire)
TAV_ELEVES_DE(ElevesDeFiliere, FIndexFiliere, NumeroFiliere)
TAV_ELEVES_DE(ElevesDeMEFActif, FIndexMEFActif, ScolariteActive.NumeroMEF)
TAV_ELEVES_DE(ElevesDeMEFPrecedent, FIndexMEFPrecedent, ScolaritePrecedente.NumeroMEF)
TAV_ELEVES_DE(ElevesDeMEFPrevisionnel, FIndexMEFPrevisionnel, ScolaritePrevisionnelle.NumeroMEF)
TAV_ELEVES_DE(ElevesDeMotifDeSortie, FIndexMotifDeSortie, NumeroMotifDeSortie)
TAV_ELEVES_DE(ElevesDeMutuelle, FIndexMutuelle, NumeroMutuelle)
TAV_ELEVES_DE(ElevesDePaysNaissance, FIndexPaysNaissance, InfoNaissance.NumeroPaysNaissance)
TAV_ELEVES_DE(ElevesDePaysNationalite, FIndexPaysNationalite, InfoNaissance.NumeroPaysNat)
TAV_ELEVES_DE(ElevesDeProvenance, FIndexProvenance, NumeroProvenance)
TAV_ELEVES_DE(ElevesDeRaisonNonCotisationMutuelle, FIndexRaisonNonCotisation,
              NumeroRaisonNonCotisationMutuelle)
TAV_ELEVES_DE(ElevesDeRegime, FIndexRegime, ScolariteActive.NumeroRegimeEleve)
TAV_ELEVES_DE(ElevesDeStatut, FIndexStatut, ScolariteActive.NumeroStatutEleve)
TAV_ELEVES_DE(ElevesDeStatutPrecedent, FIndexStatutPrecedent, ScolaritePrecedente.NumeroStatutEleve)
TAV_ELEVES_DE(ElevesDeVilleNaissance, FIndexVilleNaissance, InfoNaissance.NumeroVilleNaissance)
#undef TAV_ELEVES_DE

// --- fields ---

uint32_t TXiEleve::GetNumeroCoordonnees(uint32_t AEleve) const {
    return ChampOu(Get(AEleve), &TypeEleve::NumeroCoordonnees);
}

bool TXiEleve::GetRencontresSepareesDesResponsables(uint32_t AEleve) const {
    return ChampOu(Get(AEleve), &TypeEleve::RencontresSepareesDesResponsables);
}

TDateTime TXiEleve::GetDateEntree(uint32_t AEleve) const {
    // A missing pupil gets DateEntreeAbsente instead of the 0 that GetDateSortie gives, so callers
    // must test against that constant.
    return ChampOu(Get(AEleve), &TypeEleve::DateEntreeEtablissement, DateEntreeAbsente);
}

TDateTime TXiEleve::GetDateSortie(uint32_t AEleve) const {
    return ChampOu(Get(AEleve), &TypeEleve::DateSortieEtablissement);
}

bool TXiEleve::GetSexe(uint32_t AEleve) const {
    const TypeEleve *r = Get(AEleve);
    return r && GetSexe(*r);
}

QString TXiEleve::GetNumeroNational(uint32_t AEleve) const {
    return ChampOu(Get(AEleve), &TypeEleve::NumeroNational);
}

bool TXiEleve::GetInterdictionReponseMessage(uint32_t AEleve) const {
    return ChampOu(Get(AEleve), &TypeEleve::InterdictionReponseMessage);
}

uint32_t TXiEleve::GetNumeroRegimeEleve(uint32_t AEleve) const {
    // The field lies inside a nested record, which a pointer to a member of TypeEleve cannot name;
    // hence the explicit test instead of ChampOu.
    const TypeEleve *r = Get(AEleve);
    return r ? r->ScolariteActive.NumeroRegimeEleve : 0;
}

uint32_t TXiEleve::GetNumeroStatutEleve(uint32_t AEleve, uint32_t AGenre) const {
    const TypeEleve *r = Get(AEleve);
    if (!r) return 0;
    // Two kinds of schooling give a status here; the forecast one falls to the default branch and
    // gives 0, whereas GetNumeroMEF covers it.
    switch (AGenre) {
    case IA_EnCours: return r->ScolariteActive.NumeroStatutEleve;
    case IA_Precedente: return r->ScolaritePrecedente.NumeroStatutEleve;
    default: return 0;
    }
}

TypeRegimeHebdomadaire TXiEleve::GetRegimeHebdomadaire(uint32_t AEleve) const {
    return ChampOu(Get(AEleve), &TypeEleve::RegimeHebdomadaire);
}

uint32_t TXiEleve::GetNumeroDossierMedical(uint32_t AEleve) const {
    return ChampOu(Get(AEleve), &TypeEleve::NumeroDossierMedical);
}

uint32_t TXiEleve::GetNumeroFichierExternePhoto(uint32_t AEleve) const {
    return ChampOu(Get(AEleve), &TypeEleve::NumeroFichierExternePhoto);
}

uint32_t TXiEleve::GetNumeroFiliere(uint32_t AEleve) const {
    return ChampOu(Get(AEleve), &TypeEleve::NumeroFiliere);
}

TDateTime TXiEleve::GetDateNaissance(uint32_t AEleve) const {
    const TypeEleve *r = Get(AEleve);
    return r ? r->InfoNaissance.Date : 0;
}

bool TXiEleve::GetAdhesionTransport(uint32_t AEleve) const {
    return ChampOu(Get(AEleve), &TypeEleve::AdhesionTransport);
}

uint32_t TXiEleve::GetNumeroAutorisationSortie(uint32_t AEleve) const {
    const TypeEleve *r = Get(AEleve);
    return r ? r->ScolariteActive.NumeroAutorisationSortie : 0;
}

uint32_t TXiEleve::GetNumeroMEF(uint32_t AEleve, uint32_t AGenre) const {
    const TypeEleve *r = Get(AEleve);
    if (!r) return 0;
    switch (AGenre) {
    case IA_EnCours: return r->ScolariteActive.NumeroMEF;
    case IA_Precedente: return r->ScolaritePrecedente.NumeroMEF;
    case IA_Previsionnelle: return r->ScolaritePrevisionnelle.NumeroMEF;
    default: return 0;
    }
}

bool TXiEleve::EstRedoublant(uint32_t AEleve) const {
    const TypeEleve *r = Get(AEleve);
    return r && EstRedoublant(*r);
}

bool TXiEleve::EstRedoublantPrevisionnel(uint32_t AEleve) const {
    const TypeEleve *r = Get(AEleve);
    return r && r->ScolaritePrevisionnelle.Redoublant;
}

bool TXiEleve::GetAccesEspaceEleve(uint32_t AEleve) const {
    return ChampOu(Get(AEleve), &TypeEleve::AccesEspaceEleve);
}

bool TXiEleve::PrendUnRepas(uint32_t AEleve) const {
    return FRegimes.PrendUnRepas(GetNumeroRegimeEleve(AEleve));
}

// --- contact details ---

TypeCoordonnees TXiEleve::GetCoordonnees(uint32_t AEleve) const {
    // Returns a copy of the whole contact row, or the default row when there is none. The small
    // getters below make that copy again at each call, so code that needs several fields does
    // better to call this once.
    return LigneOuParDefaut(FCoordonnees, GetNumeroCoordonnees(AEleve));
}

uint32_t TXiEleve::GetNumeroVille(uint32_t AEleve) const {
    // The test matters for a missing pupil: GetCoordonnees would return the default row, and its
    // town would pass for the pupil's.
    return Existe(AEleve) ? GetCoordonnees(AEleve).NumeroVille : 0;
}

uint32_t TXiEleve::GetNumeroPays(uint32_t AEleve) const {
    return GetCoordonnees(AEleve).NumeroPays;
}

bool TXiEleve::GetSMSAutorise(uint32_t AEleve) const { return GetCoordonnees(AEleve).SMSAutorise; }

bool TXiEleve::GetEmailAutorise(uint32_t AEleve) const {
    return GetCoordonnees(AEleve).EmailAutorise;
}

bool TXiEleve::GetCourrierPapierAutorise(uint32_t AEleve) const {
    return GetCoordonnees(AEleve).CourrierPapierAutorise;
}

bool TXiEleve::AUnEmail(uint32_t AEleve) const {
    const QString email = GetCoordonnees(AEleve).Email;
    // One character above the space is enough: an address of blanks or tabs counts as none, and so
    // does an empty one. The form of the address is not checked.
    return std::any_of(email.begin(), email.end(), [](QChar c) { return c > u' '; });
}

QString TXiEleve::GetAdresse1(uint32_t AEleve) const { return GetCoordonnees(AEleve).Adresse1; }
QString TXiEleve::GetAdresse2(uint32_t AEleve) const { return GetCoordonnees(AEleve).Adresse2; }
QString TXiEleve::GetAdresse3(uint32_t AEleve) const { return GetCoordonnees(AEleve).Adresse3; }
QString TXiEleve::GetAdresse4(uint32_t AEleve) const { return GetCoordonnees(AEleve).Adresse4; }
QString TXiEleve::GetCodePostal(uint32_t AEleve) const { return GetCoordonnees(AEleve).CodePostal; }

TypeTelephone TXiEleve::GetTelephonePortable(uint32_t AEleve) const {
    return GetCoordonnees(AEleve).TelephonePortable;
}

TypeTelephone TXiEleve::GetTelephoneFixe(uint32_t AEleve) const {
    return GetCoordonnees(AEleve).TelephoneFixe;
}

TypeTelephone TXiEleve::GetAutreTelephone(uint32_t AEleve) const {
    return GetCoordonnees(AEleve).AutreTelephone;
}

QString TXiEleve::GetNumeroPortableFormate(uint32_t AEleve) const {
    return GetTelephonePortable(AEleve).NumeroFormate();
}

QString TXiEleve::GetIndicatifPortableFormate(uint32_t AEleve) const {
    return GetTelephonePortable(AEleve).IndicatifFormate();
}

QString TXiEleve::GetEmail(uint32_t AEleve) const { return GetCoordonnees(AEleve).Email; }

template <class F> TCardinalDynArray TXiEleve::ElevesTels(F &&ACondition) const {
    // Walks the whole table, for the queries that no index covers. ElevesNonSortisA and others
    // hand the result to Moins as it comes, so the walk must go in ascending order of number.
    TCardinalDynArray r;
    for (const uint32_t n : *this)
        if (ACondition(n, *Get(n))) r.append(n);
    return r;
}

TCardinalDynArray TXiEleve::ElevesDeVille(uint32_t AVille) const {
    return ElevesTels([&](uint32_t n, const TypeEleve &) { return GetNumeroVille(n) == AVille; });
}

TCardinalDynArray TXiEleve::ElevesDePays(uint32_t APays) const {
    return ElevesTels([&](uint32_t n, const TypeEleve &) { return GetNumeroPays(n) == APays; });
}

// --- presence, exit and age ---

bool TXiEleve::EstPresentADate(uint32_t AEleve, TDateTime ADate) const {
    const TypeEleve *r = Get(AEleve);
    if (!r) return false;
    // A pupil without an exit date is present from the entry date on, with no end: entered at
    // 45170, present on 45170 and on 50000 but not on 45169.
    if (r->DateSortieEtablissement > 0)
        return DateDansIntervalle(ADate, r->DateEntreeEtablissement, r->DateSortieEtablissement);
    return ADate >= r->DateEntreeEtablissement;
}

TDateTime TXiEleve::BornerDateSurPresence(uint32_t AEleve, TDateTime ADate) const {
    const TypeEleve *r = Get(AEleve);
    if (!r) return ADate;
    // The entry date is applied before the exit date, so the exit wins if the two contradict each
    // other. With an entry at 100 and an exit at 200, 50 becomes 100 and 250 becomes 200. An exit
    // of 0 is skipped, as taking the minimum would pull the date down to 0.
    TDateTime date = std::max(ADate, r->DateEntreeEtablissement);
    if (r->DateSortieEtablissement > 0) date = std::min(date, r->DateSortieEtablissement);
    return date;
}

bool TXiEleve::EstSorti(uint32_t AEleve, TDateTime &ADateSortie, TDateTime ADate) const {
    ADateSortie = 0;
    const TypeEleve *r = Get(AEleve);
    if (!r || r->DateSortieEtablissement <= 0) return false;
    // The exit day still counts as presence: with an exit at 45000, 45000 gives false and 45001
    // true. An ADate of 0 means today. A date that carries a time counts as later, 45000.5 giving
    // true.
    if ((ADate == 0 ? Aujourdhui() : ADate) <= r->DateSortieEtablissement) return false;
    ADateSortie = r->DateSortieEtablissement;
    return true;
}

bool TXiEleve::EstSorti(uint32_t AEleve, TDateTime ADate) const {
    TDateTime sortie;
    return EstSorti(AEleve, sortie, ADate);
}

void TXiEleve::SeparerElevesSortis(const TCardinalDynArray &AEleves, TDateTime ADate,
                                   TCardinalDynArray &APresents, TCardinalDynArray &ASortis) const {
    // ASortis is emptied before AEleves is read, so the two must not be the same array. Numbers of
    // missing pupils are not dropped: EstSorti answers false for them and they end up in
    // APresents, as do pupils who have yet to arrive.
    ASortis.clear();
    for (const uint32_t n : AEleves)
        if (EstSorti(n, ADate)) ASortis.append(n);
    // Both lists are sorted and stripped of duplicates because Moins needs it. {7, 3, 7, 5} with 5
    // gone gives {5} in ASortis and {3, 7} in APresents.
    TrierSansDoublons(ASortis);
    APresents = AEleves;
    TrierSansDoublons(APresents);
    APresents = Moins(APresents, ASortis);
}

int32_t TXiEleve::NombreElevesSortis(TDateTime ADate) const {
    // Today is worked out once, so the whole count refers to the same day even if midnight passes
    // during the walk.
    const TDateTime date = ADate == 0 ? Aujourdhui() : ADate;
    return int32_t(
        ElevesTels([&](uint32_t n, const TypeEleve &) { return EstSorti(n, date); }).size());
}

TCardinalDynArray TXiEleve::ElevesSortisAvant(TDateTime ADate) const {
    // Strictly after: a pupil leaving on ADate is not counted. Here 0 does not mean today as it
    // does in EstSorti; it is compared as it stands and finds nobody.
    return ElevesTels([&](uint32_t, const TypeEleve &r) {
        return r.DateSortieEtablissement > 0 && ADate > r.DateSortieEtablissement;
    });
}

TCardinalDynArray TXiEleve::ElevesArrivesApres(TDateTime ADate) const {
    return ElevesTels([&](uint32_t, const TypeEleve &r) {
        return r.DateEntreeEtablissement > 0 && r.DateEntreeEtablissement > ADate;
    });
}

TCardinalDynArray TXiEleve::ElevesNonSortisA(TDateTime ADate) const {
    return Moins(TousLesNumeros(), ElevesSortisAvant(ADate));
}

TCardinalDynArray TXiEleve::ElevesPresentsSurPeriode(TDateTime ADebut, TDateTime AFin) const {
    // Keeps the pupils whose stay touches the period, even for a single day. For a period from 100
    // to 200, an exit at 100 or an entry at 200 is kept, while an exit at 99 or an entry at 201 is
    // dropped.
    return Moins(Moins(TousLesNumeros(), ElevesSortisAvant(ADebut)), ElevesArrivesApres(AFin));
}

bool TXiEleve::EstMajeurADate(uint32_t AEleve, TDateTime ADate) const {
    const TypeEleve *r = Get(AEleve);
    if (!r || r->InfoNaissance.Date <= 0) return false;
    const TDateTime date = ADate == 0 ? Maintenant() : ADate;
    // The age is a number of days, and at exactly JoursMajorite the pupil is still a minor. With
    // ADate at 0 the current time is used, so the time of day counts towards the age.
    return date - r->InfoNaissance.Date > JoursMajorite;
}

TCardinalDynArray TXiEleve::ElevesMajeurs(uint32_t AGenre) const {
    TCardinalDynArray r;
    // 0 asks for the adults whatever their exit date, 1 for those who have not left, 2 for those
    // who have; a larger value gives an empty list.
    if (AGenre > 2) return r;
    // By birth date: the first minor ends the walk, every later row being younger.
    for (const uint32_t n : FIndexDateNaissance->Numeros()) {
        const TypeEleve &e = *Get(n);
        // Unknown birth dates sort ahead of later ones and EstMajeurADate answers false for them:
        // without this skip, the break below would end the walk at the first one.
        if (e.InfoNaissance.Date == 0) continue;
        if (!EstMajeurADate(n, 0)) break;
        const TDateTime maintenant = Maintenant();
        const TDateTime sortie = e.DateSortieEtablissement;
        if (AGenre == 0 || (AGenre == 1 && (sortie == 0 || sortie > maintenant)) ||
            (AGenre == 2 && sortie > 0 && maintenant > sortie))
            r.append(n);
    }
    return r;
}

TCardinalDynArray TXiEleve::ElevesMineurs(uint32_t AGenre) const {
    // Minors are what remains once the adults are removed, so pupils without a birth date are
    // among them. The adults come in birth date order and have to be sorted before Moins can use
    // them.
    TCardinalDynArray majeurs = ElevesMajeurs(0);
    TrierSansDoublons(majeurs);
    TCardinalDynArray r = Moins(TousLesNumeros(), majeurs);
    if (AGenre == 1) r = Moins(r, ElevesSortisAvant(Maintenant()));
    if (AGenre == 2) {
        const TCardinalDynArray sortis = ElevesSortisAvant(Maintenant());
        // The intersection goes to a separate list because its output must not overlap the lists
        // it reads.
        TCardinalDynArray garder;
        std::set_intersection(r.begin(), r.end(), sortis.begin(), sortis.end(),
                              std::back_inserter(garder));
        r = garder;
    }
    return r;
}

// --- extraction ---

bool TXiEleve::SetEstExtrait(uint32_t AEleve, bool AValeur) {
    const TypeEleve *r = Get(AEleve);
    // False covers a missing pupil, a flag that already has the value and, further down, a change
    // that Modifier refused.
    if (!r || r->EstExtrait == AValeur) return false;
    // The row is read-only here: the change is made on a copy and goes in through Modifier, which
    // lets FIndexExtraits follow the flag.
    TypeEleve copie = *r;
    copie.EstExtrait = AValeur;
    try {
        Modifier(AEleve, copie);
    } catch (const Exception &) {
        return false;
    }
    return true;
}

void TXiEleve::SetEstExtraitTous(bool AValeur) {
    TypeEleve cle{};
    // The key holds the opposite value and the search compares the first field alone, so just the
    // rows that need the change are found. The list is obtained before the loop, as each write
    // moves a row within the very index being searched. A row that cannot be changed is passed
    // over.
    cle.EstExtrait = !AValeur;
    for (const uint32_t n : FIndexExtraits->NumerosDeCle(&cle, 1)) SetEstExtrait(n, AValeur);
}

bool TXiEleve::SetEstExtraitListe(const TCardinalDynArray &AEleves, bool AValeur) {
    // Unlike SetEstExtrait, this writes a row even when the flag has the value already, so true
    // means that no write failed, not that anything changed. Missing pupils are skipped.
    for (const uint32_t n : AEleves) {
        const TypeEleve *r = Get(n);
        if (!r) continue;
        TypeEleve copie = *r;
        copie.EstExtrait = AValeur;
        try {
            Modifier(n, copie);
        } catch (const Exception &) {
            // The first refusal ends the loop: pupils later in the list keep their flag, and this
            // method does not undo the changes made before it.
            return false;
        }
    }
    return true;
}

TCardinalDynArray TXiEleve::ElevesExtraits() const {
    // The 1 limits the comparison to the flag; the names are part of the index key and would
    // otherwise be compared with the empty ones of the search key.
    return NumerosDeChamp(*FIndexExtraits, &TypeEleve::EstExtrait, true, 1);
}

int32_t TXiEleve::NombreElevesExtraitsPresents() const {
    const TDateTime aujourdhui = Aujourdhui();
    int32_t r = 0;
    for (const uint32_t n : ElevesExtraits())
        if (EstNonSorti(n, aujourdhui)) ++r;
    return r;
}

// --- other queries ---

TCardinalDynArray TXiEleve::ElevesDeDivisionGEP(uint32_t ADivision) const {
    TCardinalDynArray r;
    if (!FDivisions.Existe(ADivision)) return r;
    const QString nom = FDivisions.GetNom(ADivision);
    // The key ignores case: the exact comparison sorts out its rows.
    for (const uint32_t n : NumerosDeChamp(*FIndexNomDivisionGEP, &TypeEleve::NomDivisionGEP, nom))
        if (Get(n)->NomDivisionGEP == nom) r.append(n);
    // The index gives the rows in its own order; sorting brings them back to ascending numbers.
    std::sort(r.begin(), r.end());
    return r;
}

int32_t TXiEleve::NombreElevesDuRegime(uint32_t ARegime) const {
    return int32_t(ElevesDeRegime(ARegime).size());
}

bool TXiEleve::ExisteEleveSansRegime() const { return !ElevesDeRegime(0).isEmpty(); }

TCardinalDynArray TXiEleve::ElevesSelonInterdictionReponseMessage(bool AInterdiction) const {
    return ElevesTels([&](uint32_t, const TypeEleve &r) {
        return r.InterdictionReponseMessage == AInterdiction;
    });
}

TCardinalDynArray TXiEleve::ElevesHomonymes(const QString &ANom, const QString &APrenom,
                                            TDateTime ADateNaissance,
                                            const QString &AIgnores) const {
    // The same characters are removed on both sides, and the searched names are prepared once
    // outside the walk. With a space and a hyphen ignored, LE-GALL matches Le Gall: both shrink to
    // the same letters, and case does not count. The birth date must match exactly.
    const QString nom = SansCaracteres(ANom, AIgnores), prenom = SansCaracteres(APrenom, AIgnores);
    return ElevesTels([&](uint32_t, const TypeEleve &r) {
        return EgauxSansCasseNiAccents(SansCaracteres(r.Nom, AIgnores), nom) &&
               EgauxSansCasseNiAccents(SansCaracteres(r.Prenom, AIgnores), prenom) &&
               r.InfoNaissance.Date == ADateNaissance;
    });
}

TCardinalDynArray TXiEleve::ElevesDeNomPrenom(const QString &ANom, const QString &APrenom) const {
    TypeEleve cle{};
    // The ASCII form serves only to find where the walk starts; the comparisons in the loop use
    // the names as given. The birth date stays at 0, so the start lies ahead of the dated
    // namesakes.
    cle.Nom = EnAscii(ANom);
    cle.Prenom = EnAscii(APrenom);
    TCardinalDynArray r;
    const int32_t nombre = FIndexNomPrenomDate->Nombre();
    // Ranks run up to nombre included. The walk starts at the first row not below the key and
    // stops at the first name that differs, so it relies on the index placing names that differ by
    // case or accents next to each other.
    for (int32_t rang = FIndexNomPrenomDate->RangDePremierNonInferieur(&cle, 0); rang <= nombre;
         ++rang) {
        const uint32_t n = FIndexNomPrenomDate->NumeroDeRang(rang);
        const TypeEleve &e = *Get(n);
        if (!EgauxSansCasseNiAccents(e.Nom, ANom) || !EgauxSansCasseNiAccents(e.Prenom, APrenom))
            break;
        r.append(n);
    }
    return r;
}

TCardinalDynArray TXiEleve::ElevesDeNomEtDate(const QString &ANom, TDateTime ADateNaissance) const {
    TypeEleve cle{};
    cle.Nom = EnAscii(ANom);
    TCardinalDynArray r;
    const int32_t nombre = FIndexNomPrenomDate->Nombre();
    for (int32_t rang = FIndexNomPrenomDate->RangDePremierNonInferieur(&cle, 0); rang <= nombre;
         ++rang) {
        const uint32_t n = FIndexNomPrenomDate->NumeroDeRang(rang);
        const TypeEleve &e = *Get(n);
        if (!EgauxSansCasseNiAccents(e.Nom, ANom)) break;
        // A different birth date skips the row and does not end the walk: the rows of one name are
        // ordered by first name, so the dates come in no useful order.
        if (e.InfoNaissance.Date == ADateNaissance) r.append(n);
    }
    return r;
}

TCardinalDynArray TXiEleve::ElevesCandidatsCorrespondance(const QString &ANom,
                                                          const QString &APrenom,
                                                          TDateTime ADateNaissance) const {
    const QString separateurs = u" -"_s;
    const QString nom = SansCaracteres(ANom, separateurs);
    const QString prenom = SansCaracteres(APrenom, separateurs);
    // One match out of three is enough, where ElevesHomonymes wants all of them. A pupil who
    // shares just the birth date is included, so an ADateNaissance of 0 brings in the pupils with
    // no known birth date.
    return ElevesTels([&](uint32_t, const TypeEleve &r) {
        return EgauxSansCasseNiAccents(SansCaracteres(r.Nom, separateurs), nom) ||
               EgauxSansCasseNiAccents(SansCaracteres(r.Prenom, separateurs), prenom) ||
               r.InfoNaissance.Date == ADateNaissance;
    });
}

TDateTime TXiEleve::ElevesDuDernierImportSiecle(uint32_t AEtablissementBase,
                                                TCardinalDynArray &ACrees,
                                                TCardinalDynArray &AModifies) const {
    // Emptied first so that both lists are empty when the base is not found and the method returns
    // 0.
    ACrees.clear();
    AModifies.clear();
    const TypeEtablissementBase *base = FEtablissementsBase.Get(AEtablissementBase);
    if (!base) return 0;
    const TDateTime date = base->DateImportSiecle;
    for (const uint32_t n : *this) {
        const TypeEleve &r = *Get(n);
        if (r.DateImportSiecle != date) continue;
        // Creation is tested first, so a pupil both created and changed goes to ACrees alone. One
        // with the date but no mark is in neither list.
        if (r.ModificationsSiecle.Contient(mseCreation))
            ACrees.append(n);
        else if (!r.ModificationsSiecle.EstVide())
            AModifies.append(n);
    }
    return date;
}

TCardinalDynArray TXiEleve::MEFsDesEleves(const TCardinalDynArray &AEleves, uint32_t AGenre) const {
    TCardinalDynArray r;
    // 0 is left out: it comes from missing pupils, from pupils without a MEF and from an AGenre
    // that GetNumeroMEF does not know.
    for (const uint32_t n : AEleves)
        if (const uint32_t mef = GetNumeroMEF(n, AGenre)) r.append(mef);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray TXiEleve::ElevesDeMEF(uint32_t AMEF, uint32_t AGenre) const {
    // Must stay in step with GetNumeroMEF: the same three kinds, each with its own index. Another
    // value gives an empty list, not an error.
    switch (AGenre) {
    case IA_EnCours: return ElevesDeMEFActif(AMEF);
    case IA_Precedente: return ElevesDeMEFPrecedent(AMEF);
    case IA_Previsionnelle: return ElevesDeMEFPrevisionnel(AMEF);
    default: return {};
    }
}

TCardinalDynArray TXiEleve::ElevesDesMEFs(const TCardinalDynArray &AMEFs, uint32_t AGenre) const {
    TCardinalDynArray r;
    // A MEF listed twice would bring its pupils twice; the sort removes the repeats and leaves
    // ascending numbers, ready for Moins.
    for (const uint32_t mef : AMEFs) r += ElevesDeMEF(mef, AGenre);
    TrierSansDoublons(r);
    return r;
}

TCardinalDynArray
TXiEleve::ElevesDesDerniersEtablissements(const TCardinalDynArray &AEtablissements) const {
    TCardinalDynArray r;
    // The lists are joined as they come: the result is grouped by establishment, not sorted by
    // number, and an establishment listed twice brings its pupils twice. Sort it before combining
    // it with other lists.
    for (const uint32_t e : AEtablissements) r += ElevesDeDernierEtablissement(e);
    return r;
}

TCardinalDynArray
TXiEleve::ElevesDesEtablissementsPrecedents(const TCardinalDynArray &AEtablissements) const {
    TCardinalDynArray r;
    // Joined without sorting, as for the last establishments, but the field searched is that of
    // the previous schooling.
    for (const uint32_t e : AEtablissements) r += ElevesDeEtablissementPrecedent(e);
    return r;
}
