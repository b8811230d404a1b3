#include "school/classes/Eleve.h"
#include "school/familles/MaitreDeStage.h"
#include "school/familles/Responsable.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesAuthentifiant.h"
#include "school/tables/Utilisateur.h"

// Each kind of people: which field of its record holds each kind of login, the index that
// finds the people of a login row, and where its name is.

TRequetesAuthentifiantEleve::TRequetesAuthentifiantEleve(
    TXiAuthentifiant &AAuthentifiants, TXiEleve &AEleves,
    const TPtr<IGestionBaseUtilisateurs> &AGestionBaseUtilisateurs)
    : TRequetesAuthentifiant(AAuthentifiants, AGestionBaseUtilisateurs, GConnex_Eleves,
                             {GAut_Dizudo, GAut_ENT, GAut_CAS, GAut_IManuel, GAut_ImportENT}),
      FEleves(AEleves) {}

uint32_t TRequetesAuthentifiantEleve::NumeroAuthentifiant(uint32_t APersonne,
                                                          TypeGenreAuthentifiant AGenre) const {
    const TypeEleve *r = FEleves.Get(APersonne);
    if (!r) return 0;
    switch (AGenre) {
    case GAut_Dizudo: return r->NumeroAuthentifiant;
    case GAut_ENT: return r->NumeroAuthentifiantENT;
    case GAut_CAS: return r->NumeroAuthentifiantCAS;
    case GAut_IManuel: return r->NumeroAuthentifiantIManuel;
    case GAut_ImportENT: return r->NumeroAuthentifiantImportENT;
    case GAut_Velmar: break;
    }
    return 0;
}

uint32_t TRequetesAuthentifiantEleve::NumeroPersonne(uint32_t AAuthentifiant,
                                                     TypeGenreAuthentifiant AGenre) const {
    switch (AGenre) {
    case GAut_Dizudo: return Unique(FEleves.ElevesDeAuthentifiant(AAuthentifiant));
    case GAut_ENT: return Unique(FEleves.ElevesDeAuthentifiantENT(AAuthentifiant));
    case GAut_CAS: return Unique(FEleves.ElevesDeAuthentifiantCAS(AAuthentifiant));
    case GAut_IManuel: return Unique(FEleves.ElevesDeAuthentifiantIManuel(AAuthentifiant));
    case GAut_ImportENT: return Unique(FEleves.ElevesDeAuthentifiantImportENT(AAuthentifiant));
    case GAut_Velmar: break;
    }
    return 0;
}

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

uint32_t TRequetesAuthentifiantInspecteur::NumeroAuthentifiant(
    uint32_t APersonne, TypeGenreAuthentifiant AGenre) const {
    const TypeInspecteurPedagogique *r = FInspecteurs.Get(APersonne);
    if (!r) return 0;
    switch (AGenre) {
    case GAut_Dizudo: return r->NumeroAuthentifiant;
    case GAut_ENT: return r->NumeroAuthentifiantENT;
    case GAut_CAS: return r->NumeroAuthentifiantCAS;
    case GAut_ImportENT: return r->NumeroAuthentifiantImportENT;
    case GAut_Velmar:
    case GAut_IManuel: break;
    }
    return 0;
}

uint32_t TRequetesAuthentifiantInspecteur::NumeroPersonne(uint32_t AAuthentifiant,
                                                          TypeGenreAuthentifiant AGenre) const {
    switch (AGenre) {
    case GAut_Dizudo: return Unique(FInspecteurs.InspecteursAvecNumeroAuthentifiant(AAuthentifiant));
    case GAut_ENT: return Unique(FInspecteurs.InspecteursAvecNumeroAuthentifiantENT(AAuthentifiant));
    case GAut_CAS: return Unique(FInspecteurs.InspecteursAvecNumeroAuthentifiantCAS(AAuthentifiant));
    case GAut_ImportENT:
        return Unique(FInspecteurs.InspecteursAvecNumeroAuthentifiantImportENT(AAuthentifiant));
    case GAut_Velmar:
    case GAut_IManuel: break;
    }
    return 0;
}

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

uint32_t TRequetesAuthentifiantMaitreDeStage::NumeroAuthentifiant(
    uint32_t APersonne, TypeGenreAuthentifiant AGenre) const {
    const TypeMaitreDeStage *r = FMaitresDeStage.Get(APersonne);
    if (!r) return 0;
    switch (AGenre) {
    case GAut_Dizudo: return r->NumeroAuthentifiant;
    case GAut_ENT: return r->NumeroAuthentifiantENT;
    case GAut_CAS: return r->NumeroAuthentifiantCAS;
    case GAut_Velmar:
    case GAut_IManuel:
    case GAut_ImportENT: break;
    }
    return 0;
}

uint32_t TRequetesAuthentifiantMaitreDeStage::NumeroPersonne(uint32_t AAuthentifiant,
                                                             TypeGenreAuthentifiant AGenre) const {
    switch (AGenre) {
    case GAut_Dizudo: return Unique(FMaitresDeStage.MaitresDeStageDeAuthentifiant(AAuthentifiant));
    case GAut_ENT: return Unique(FMaitresDeStage.MaitresDeStageDeAuthentifiantENT(AAuthentifiant));
    case GAut_CAS: return Unique(FMaitresDeStage.MaitresDeStageDeAuthentifiantCAS(AAuthentifiant));
    case GAut_Velmar:
    case GAut_IManuel:
    case GAut_ImportENT: break;
    }
    return 0;
}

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

uint32_t TRequetesAuthentifiantPersonnel::NumeroAuthentifiant(uint32_t APersonne,
                                                              TypeGenreAuthentifiant AGenre) const {
    const TypePersonnel *r = FPersonnels.Get(APersonne);
    if (!r) return 0;
    switch (AGenre) {
    case GAut_Dizudo: return r->NumeroAuthentifiant;
    case GAut_ENT: return r->NumeroAuthentifiantENT;
    case GAut_CAS: return r->NumeroAuthentifiantCAS;
    case GAut_ImportENT: return r->NumeroAuthentifiantImportENT;
    case GAut_Velmar:
    case GAut_IManuel: break;
    }
    return 0;
}

uint32_t TRequetesAuthentifiantPersonnel::NumeroPersonne(uint32_t AAuthentifiant,
                                                         TypeGenreAuthentifiant AGenre) const {
    switch (AGenre) {
    case GAut_Dizudo: return Unique(FPersonnels.PersonnelsAvecNumeroAuthentifiant(AAuthentifiant));
    case GAut_ENT: return Unique(FPersonnels.PersonnelsAvecNumeroAuthentifiantENT(AAuthentifiant));
    case GAut_CAS: return Unique(FPersonnels.PersonnelsAvecNumeroAuthentifiantCAS(AAuthentifiant));
    case GAut_ImportENT:
        return Unique(FPersonnels.PersonnelsAvecNumeroAuthentifiantImportENT(AAuthentifiant));
    case GAut_Velmar:
    case GAut_IManuel: break;
    }
    return 0;
}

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

uint32_t TRequetesAuthentifiantProfesseur::NumeroAuthentifiant(uint32_t APersonne,
                                                               TypeGenreAuthentifiant AGenre) const {
    const TypeProfesseur *r = FProfesseurs.Get(APersonne);
    if (!r) return 0;
    switch (AGenre) {
    case GAut_Dizudo: return r->NumeroAuthentifiant;
    case GAut_ENT: return r->NumeroAuthentifiantENT;
    case GAut_CAS: return r->NumeroAuthentifiantCAS;
    case GAut_Velmar: return r->NumeroAuthentifiantVelmar;
    case GAut_IManuel: return r->NumeroAuthentifiantIManuel;
    case GAut_ImportENT: return r->NumeroAuthentifiantImportENT;
    }
    return 0;
}

uint32_t TRequetesAuthentifiantProfesseur::NumeroPersonne(uint32_t AAuthentifiant,
                                                          TypeGenreAuthentifiant AGenre) const {
    switch (AGenre) {
    case GAut_Dizudo: return Unique(FProfesseurs.ProfesseursAvecNumeroAuthentifiant(AAuthentifiant));
    case GAut_ENT: return Unique(FProfesseurs.ProfesseursAvecNumeroAuthentifiantENT(AAuthentifiant));
    case GAut_CAS: return Unique(FProfesseurs.ProfesseursAvecNumeroAuthentifiantCAS(AAuthentifiant));
    case GAut_Velmar:
        return Unique(FProfesseurs.ProfesseursAvecNumeroAuthentifiantVelmar(AAuthentifiant));
    case GAut_IManuel:
        return Unique(FProfesseurs.ProfesseursAvecNumeroAuthentifiantIManuel(AAuthentifiant));
    case GAut_ImportENT:
        return Unique(FProfesseurs.ProfesseursAvecNumeroAuthentifiantImportENT(AAuthentifiant));
    }
    return 0;
}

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

uint32_t TRequetesAuthentifiantResponsable::NumeroAuthentifiant(
    uint32_t APersonne, TypeGenreAuthentifiant AGenre) const {
    const TypeResponsable *r = FResponsables.Get(APersonne);
    if (!r) return 0;
    switch (AGenre) {
    case GAut_Dizudo: return r->NumeroAuthentifiant;
    case GAut_ENT: return r->NumeroAuthentifiantENT;
    case GAut_CAS: return r->NumeroAuthentifiantCAS;
    case GAut_ImportENT: return r->NumeroAuthentifiantImportENT;
    case GAut_Velmar:
    case GAut_IManuel: break;
    }
    return 0;
}

uint32_t TRequetesAuthentifiantResponsable::NumeroPersonne(uint32_t AAuthentifiant,
                                                           TypeGenreAuthentifiant AGenre) const {
    switch (AGenre) {
    case GAut_Dizudo: return Unique(FResponsables.ResponsablesDeAuthentifiant(AAuthentifiant));
    case GAut_ENT: return Unique(FResponsables.ResponsablesDeAuthentifiantENT(AAuthentifiant));
    case GAut_CAS: return Unique(FResponsables.ResponsablesDeAuthentifiantCAS(AAuthentifiant));
    case GAut_ImportENT:
        return Unique(FResponsables.ResponsablesDeAuthentifiantImportENT(AAuthentifiant));
    case GAut_Velmar:
    case GAut_IManuel: break;
    }
    return 0;
}

bool TRequetesAuthentifiantResponsable::NomEtPrenom(uint32_t APersonne, QString &ANom,
                                                    QString &APrenom) const {
    const TypeResponsable &r = FResponsables.GetExistant(APersonne);
    ANom = r.Nom;
    APrenom = r.Prenoms;
    return true;
}
