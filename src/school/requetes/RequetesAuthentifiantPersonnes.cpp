#include "school/classes/Eleve.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/Responsable.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesAuthentifiant.h"
#include "school/tables/Utilisateur.h"

#include <array>

// Each kind of people: which field of its record holds each kind of login (nil for a kind it
// has no field for), the index that finds the people of a login row, and where its name is.

namespace {

template <class TRecord> using TChamps = std::array<uint32_t TRecord::*, 6>;
template <class TTable>
using TRecherches = std::array<TCardinalDynArray (TTable::*)(uint32_t) const, 6>;

template <class TRecord, class TTable>
uint32_t NumeroDansChamp(const TTable &ATable, const TChamps<TRecord> &AChamps, uint32_t APersonne,
                         TypeGenreAuthentifiant AGenre) {
    const auto champ = AChamps[AGenre];
    const TRecord *r = champ ? ATable.Get(APersonne) : nullptr;
    return r ? r->*champ : 0;
}

// The one person of the table whose field holds the row; 0 when none or several.
template <class TTable>
uint32_t PersonneDeChamp(const TTable &ATable, const TRecherches<TTable> &ARecherches,
                         uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre) {
    const auto recherche = ARecherches[AGenre];
    if (!recherche) return 0;
    const TCardinalDynArray personnes = (ATable.*recherche)(AAuthentifiant);
    return personnes.size() == 1 ? personnes.first() : 0;
}

// In the order of TypeGenreAuthentifiant: Dizudo, ENT, CAS, Velmar, IManuel, ImportENT.
const TChamps<TypeEleve> ChampsEleve{
    &TypeEleve::NumeroAuthentifiant,        &TypeEleve::NumeroAuthentifiantENT,
    &TypeEleve::NumeroAuthentifiantCAS,     nullptr,
    &TypeEleve::NumeroAuthentifiantIManuel, &TypeEleve::NumeroAuthentifiantImportENT};
const TRecherches<TXiEleve> RecherchesEleve{
    &TXiEleve::ElevesDeAuthentifiant,        &TXiEleve::ElevesDeAuthentifiantENT,
    &TXiEleve::ElevesDeAuthentifiantCAS,     nullptr,
    &TXiEleve::ElevesDeAuthentifiantIManuel, &TXiEleve::ElevesDeAuthentifiantImportENT};

const TChamps<TypeInspecteurPedagogique> ChampsInspecteur{
    &TypeInspecteurPedagogique::NumeroAuthentifiant,
    &TypeInspecteurPedagogique::NumeroAuthentifiantENT,
    &TypeInspecteurPedagogique::NumeroAuthentifiantCAS,
    nullptr,
    nullptr,
    &TypeInspecteurPedagogique::NumeroAuthentifiantImportENT};
const TRecherches<TXiInspecteurPedagogique> RecherchesInspecteur{
    &TXiInspecteurPedagogique::InspecteursAvecNumeroAuthentifiant,
    &TXiInspecteurPedagogique::InspecteursAvecNumeroAuthentifiantENT,
    &TXiInspecteurPedagogique::InspecteursAvecNumeroAuthentifiantCAS,
    nullptr,
    nullptr,
    &TXiInspecteurPedagogique::InspecteursAvecNumeroAuthentifiantImportENT};

const TChamps<TypeMaitreDeStage> ChampsMaitreDeStage{&TypeMaitreDeStage::NumeroAuthentifiant,
                                                     &TypeMaitreDeStage::NumeroAuthentifiantENT,
                                                     &TypeMaitreDeStage::NumeroAuthentifiantCAS,
                                                     nullptr,
                                                     nullptr,
                                                     nullptr};
const TRecherches<TXiMaitreDeStage> RecherchesMaitreDeStage{
    &TXiMaitreDeStage::MaitresDeStageDeAuthentifiant,
    &TXiMaitreDeStage::MaitresDeStageDeAuthentifiantENT,
    &TXiMaitreDeStage::MaitresDeStageDeAuthentifiantCAS,
    nullptr,
    nullptr,
    nullptr};

const TChamps<TypePersonnel> ChampsPersonnel{&TypePersonnel::NumeroAuthentifiant,
                                             &TypePersonnel::NumeroAuthentifiantENT,
                                             &TypePersonnel::NumeroAuthentifiantCAS,
                                             nullptr,
                                             nullptr,
                                             &TypePersonnel::NumeroAuthentifiantImportENT};
const TRecherches<TXiPersonnel> RecherchesPersonnel{
    &TXiPersonnel::PersonnelsAvecNumeroAuthentifiant,
    &TXiPersonnel::PersonnelsAvecNumeroAuthentifiantENT,
    &TXiPersonnel::PersonnelsAvecNumeroAuthentifiantCAS,
    nullptr,
    nullptr,
    &TXiPersonnel::PersonnelsAvecNumeroAuthentifiantImportENT};

const TChamps<TypeProfesseur> ChampsProfesseur{
    &TypeProfesseur::NumeroAuthentifiant,        &TypeProfesseur::NumeroAuthentifiantENT,
    &TypeProfesseur::NumeroAuthentifiantCAS,     &TypeProfesseur::NumeroAuthentifiantVelmar,
    &TypeProfesseur::NumeroAuthentifiantIManuel, &TypeProfesseur::NumeroAuthentifiantImportENT};
const TRecherches<TXiProfesseur> RecherchesProfesseur{
    &TXiProfesseur::ProfesseursAvecNumeroAuthentifiant,
    &TXiProfesseur::ProfesseursAvecNumeroAuthentifiantENT,
    &TXiProfesseur::ProfesseursAvecNumeroAuthentifiantCAS,
    &TXiProfesseur::ProfesseursAvecNumeroAuthentifiantVelmar,
    &TXiProfesseur::ProfesseursAvecNumeroAuthentifiantIManuel,
    &TXiProfesseur::ProfesseursAvecNumeroAuthentifiantImportENT};

const TChamps<TypeResponsable> ChampsResponsable{&TypeResponsable::NumeroAuthentifiant,
                                                 &TypeResponsable::NumeroAuthentifiantENT,
                                                 &TypeResponsable::NumeroAuthentifiantCAS,
                                                 nullptr,
                                                 nullptr,
                                                 &TypeResponsable::NumeroAuthentifiantImportENT};
const TRecherches<TXiResponsable> RecherchesResponsable{
    &TXiResponsable::ResponsablesDeAuthentifiant,
    &TXiResponsable::ResponsablesDeAuthentifiantENT,
    &TXiResponsable::ResponsablesDeAuthentifiantCAS,
    nullptr,
    nullptr,
    &TXiResponsable::ResponsablesDeAuthentifiantImportENT};

} // namespace

#define TAV_CHAMPS_AUTHENTIFIANT(CLASSE, TABLE, CHAMPS, RECHERCHES)                                \
    uint32_t CLASSE::NumeroAuthentifiant(uint32_t APersonne, TypeGenreAuthentifiant AGenre)        \
        const {                                                                                    \
        return NumeroDansChamp(TABLE, CHAMPS, APersonne, AGenre);                                  \
    }                                                                                              \
    uint32_t CLASSE::NumeroPersonne(uint32_t AAuthentifiant, TypeGenreAuthentifiant AGenre)        \
        const {                                                                                    \
        return PersonneDeChamp(TABLE, RECHERCHES, AAuthentifiant, AGenre);                         \
    }

TAV_CHAMPS_AUTHENTIFIANT(TRequetesAuthentifiantEleve, FEleves, ChampsEleve, RecherchesEleve)
TAV_CHAMPS_AUTHENTIFIANT(TRequetesAuthentifiantInspecteur, FInspecteurs, ChampsInspecteur,
                         RecherchesInspecteur)
TAV_CHAMPS_AUTHENTIFIANT(TRequetesAuthentifiantMaitreDeStage, FMaitresDeStage, ChampsMaitreDeStage,
                         RecherchesMaitreDeStage)
TAV_CHAMPS_AUTHENTIFIANT(TRequetesAuthentifiantPersonnel, FPersonnels, ChampsPersonnel,
                         RecherchesPersonnel)
TAV_CHAMPS_AUTHENTIFIANT(TRequetesAuthentifiantProfesseur, FProfesseurs, ChampsProfesseur,
                         RecherchesProfesseur)
TAV_CHAMPS_AUTHENTIFIANT(TRequetesAuthentifiantResponsable, FResponsables, ChampsResponsable,
                         RecherchesResponsable)
#undef TAV_CHAMPS_AUTHENTIFIANT

TRequetesAuthentifiantEleve::TRequetesAuthentifiantEleve(
    TXiAuthentifiant &AAuthentifiants, TXiEleve &AEleves,
    const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs)
    : TRequetesAuthentifiant(AAuthentifiants, AGestionBaseUtilisateurs, GConnex_Eleves,
                             {GAut_Dizudo, GAut_ENT, GAut_CAS, GAut_IManuel, GAut_ImportENT}),
      FEleves(AEleves) {}

bool TRequetesAuthentifiantEleve::NomEtPrenom(uint32_t APersonne, QString &ANom,
                                              QString &APrenom) const {
    const TypeEleve &r = FEleves.GetExistant(APersonne);
    ANom = r.Nom;
    APrenom = r.Prenom;
    return true;
}

TRequetesAuthentifiantInspecteur::TRequetesAuthentifiantInspecteur(
    TXiAuthentifiant &AAuthentifiants, TXiInspecteurPedagogique &AInspecteurs,
    const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs)
    : TRequetesAuthentifiant(AAuthentifiants, AGestionBaseUtilisateurs, GConnex_Academie,
                             {GAut_Dizudo, GAut_ENT, GAut_CAS, GAut_ImportENT}),
      FInspecteurs(AInspecteurs) {}

bool TRequetesAuthentifiantInspecteur::NomEtPrenom(uint32_t APersonne, QString &ANom,
                                                   QString &APrenom) const {
    const TypeInspecteurPedagogique &r = FInspecteurs.GetExistant(APersonne);
    ANom = r.Nom;
    APrenom = r.Prenom;
    return true;
}

TRequetesAuthentifiantMaitreDeStage::TRequetesAuthentifiantMaitreDeStage(
    TXiAuthentifiant &AAuthentifiants, TXiMaitreDeStage &AMaitresDeStage,
    const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs)
    : TRequetesAuthentifiant(AAuthentifiants, AGestionBaseUtilisateurs, GConnex_MaitresStages,
                             {GAut_Dizudo, GAut_ENT, GAut_CAS}),
      FMaitresDeStage(AMaitresDeStage) {}

bool TRequetesAuthentifiantMaitreDeStage::NomEtPrenom(uint32_t APersonne, QString &ANom,
                                                      QString &APrenom) const {
    const TypeMaitreDeStage &r = FMaitresDeStage.GetExistant(APersonne);
    ANom = r.Nom;
    APrenom = r.Prenoms;
    return true;
}

TRequetesAuthentifiantPersonnel::TRequetesAuthentifiantPersonnel(
    TXiAuthentifiant &AAuthentifiants, TXiPersonnel &APersonnels,
    TXiCopieUtilisateur &ACopiesUtilisateurs,
    const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs)
    : TRequetesAuthentifiant(AAuthentifiants, AGestionBaseUtilisateurs, GConnex_PersonnelProfs,
                             {GAut_Dizudo, GAut_ENT, GAut_CAS, GAut_ImportENT}),
      FPersonnels(APersonnels), FCopiesUtilisateurs(ACopiesUtilisateurs) {}

uint32_t TRequetesAuthentifiantPersonnel::CopieDePersonnel(uint32_t APersonne) const {
    const TypePersonnel *r = FPersonnels.Get(APersonne);
    return r ? r->NumeroCopieUtilisateur : 0;
}

bool TRequetesAuthentifiantPersonnel::NomEtPrenom(uint32_t APersonne, QString &ANom,
                                                  QString &APrenom) const {
    const TypePersonnel *r = FPersonnels.Get(APersonne);
    if (!r) {
        ANom.clear();
        APrenom.clear();
        return false;
    }
    if (r->NumeroCopieUtilisateur && BaseUtilisateursAssignee()) {
        const uint32_t original = FCopiesUtilisateurs.NumeroOriginal(r->NumeroCopieUtilisateur);
        if (const TypeUtilisateur *u = original ? TableUtilisateurs().Get(original) : nullptr) {
            ANom = u->Nom;
            APrenom = u->Prenom;
            return true;
        }
    }
    ANom = r->Nom;
    APrenom = r->Prenom;
    return true;
}

void TRequetesAuthentifiantPersonnel::LoginDePersonne(TypeLoginChiffre &ALogin,
                                                      uint32_t APersonne) const {
    const uint32_t copie = CopieDePersonnel(APersonne);
    if (copie == 0) return TRequetesAuthentifiant::LoginDePersonne(ALogin, APersonne);
    const uint32_t original = FCopiesUtilisateurs.NumeroOriginal(copie);
    ALogin = original ? TableUtilisateurs().GetExistant(original).LoginUtilisateur
                      : TypeLoginChiffre::Create(QString());
}

void TRequetesAuthentifiantPersonnel::MotDePasseDePersonne(TypeMotDePasseChiffre &AMotDePasse,
                                                           uint32_t APersonne) const {
    const uint32_t copie = CopieDePersonnel(APersonne);
    if (copie == 0) return TRequetesAuthentifiant::MotDePasseDePersonne(AMotDePasse, APersonne);
    const uint32_t original = FCopiesUtilisateurs.NumeroOriginal(copie);
    AMotDePasse = original ? TableUtilisateurs().GetExistant(original).MotDePasse
                           : TypeMotDePasseChiffre::Create(QString());
}

bool TRequetesAuthentifiantPersonnel::EstMotDePasseMasque(uint32_t APersonne) const {
    const uint32_t copie = CopieDePersonnel(APersonne);
    if (copie == 0) return TRequetesAuthentifiant::EstMotDePasseMasque(APersonne);
    const uint32_t original = FCopiesUtilisateurs.NumeroOriginal(copie);
    return original == 0 || TableUtilisateurs().GetExistant(original).MasquerMDP;
}

void TRequetesAuthentifiantPersonnel::MotDePasseAffiche(TypeMotDePasseChiffre &AMotDePasse,
                                                        uint32_t APersonne) const {
    if (CopieDePersonnel(APersonne) == 0)
        return TRequetesAuthentifiant::MotDePasseAffiche(AMotDePasse, APersonne);
    AMotDePasse = TypeMotDePasseChiffre::Create(QString());
}

TRequetesAuthentifiantProfesseur::TRequetesAuthentifiantProfesseur(
    TXiAuthentifiant &AAuthentifiants, TXiProfesseur &AProfesseurs,
    const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs)
    : TRequetesAuthentifiant(AAuthentifiants, AGestionBaseUtilisateurs, GConnex_PersonnelProfs,
                             TypesGenreAuthentifiant::Plein()),
      FProfesseurs(AProfesseurs) {}

bool TRequetesAuthentifiantProfesseur::NomEtPrenom(uint32_t APersonne, QString &ANom,
                                                   QString &APrenom) const {
    const TypeProfesseur &r = FProfesseurs.GetExistant(APersonne);
    ANom = r.Nom;
    APrenom = r.Prenom;
    return true;
}

TRequetesAuthentifiantResponsable::TRequetesAuthentifiantResponsable(
    TXiAuthentifiant &AAuthentifiants, TXiResponsable &AResponsables,
    const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs)
    : TRequetesAuthentifiant(AAuthentifiants, AGestionBaseUtilisateurs, GConnex_Resp,
                             {GAut_Dizudo, GAut_ENT, GAut_CAS, GAut_ImportENT}),
      FResponsables(AResponsables) {}

bool TRequetesAuthentifiantResponsable::NomEtPrenom(uint32_t APersonne, QString &ANom,
                                                    QString &APrenom) const {
    const TypeResponsable &r = FResponsables.GetExistant(APersonne);
    ANom = r.Nom;
    APrenom = r.Prenoms;
    return true;
}
