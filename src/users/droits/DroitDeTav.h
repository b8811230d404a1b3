#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/types/DroitDeTav.h"
#include "school/types/GenreIndividuAuteur.h"

#include <array>
#include <bitset>
#include <cstdint>

struct TRegleDroit;
class TFournisseurAccesDroitDeTav;

// The connected user's rights: the functional rights the login gave, the connection
// status, the individual behind the user and, for a teacher, the resources that are his.
// One per process, registered under IDroitDeTav and IDroitDeVUZ (Enregistrer); the
// logged-in user object calls Initialiser, every other operation only reads. Runs on the
// user-interface thread only.
class TDroitDeTav : public TObjetInterfacable, public IDroitDeTav, public IDroitDeVUZ {
    TAV_COMPTAGE(TObjetInterfacable)
    TAV_CLASSE(TDroitDeTav, TObjetInterfacable)
public:
    TDroitDeTav();
    void Destroy() override;
    // IDroitDeTav, IDroitDeVUZ, and IFournisseurAccesDroitDe answered by the provider.
    bool TrouverInterface(const TGUID &AIID, void **AObj) override;

    // Registers a new object under both interfaces with one call; Retirer removes it.
    static TPtr<TDroitDeTav> Enregistrer();
    static void Retirer();

    void Initialiser(TypeStatutConnexion AConnexion, const TypeDroitsFonctionnels &ADroits,
                     const TypeLoginChiffre &ALogin, TBaseViVur *ABase,
                     bool AEstUtilisateurAdministration, uint32_t ANumeroPourPrincipal,
                     uint32_t ANumeroPourSecondaire) final;

    // The questions every menu and list cell asks read what Precalculer left; final, so that
    // the object's own questions call them directly.
    bool AutoriseConsultation(uint8_t AQuoi) final { return Action(0, AQuoi); }
    // Only a teacher's questions on one resource go further than one bit test.
    bool AutoriseConsultationSur(uint8_t AQuoi, uint32_t ANumero) final {
        return ANumero == 0 || !EstProfesseur() ? Action(0, AQuoi)
                                                : ConsultationSurPourProfesseur(AQuoi, ANumero);
    }
    bool AutoriseCreation(uint8_t AQuoi) final { return Action(1, AQuoi); }
    bool AutoriseCreationSur(uint8_t AQuoi, uint32_t ANumero) final;
    bool AutoriseModification(uint8_t AQuoi) final { return Action(2, AQuoi); }
    bool AutoriseModificationSur(uint8_t AQuoi, uint32_t ANumero) final;
    bool AutoriseSuppression(uint8_t AQuoi) final { return Action(3, AQuoi); }
    bool AutoriseSuppressionSur(uint8_t AQuoi, uint32_t ANumero) final;
    bool AutoriseEdition(uint8_t AQuoi) final;
    bool AutoriseEditionSur(uint8_t AQuoi, uint32_t ANumero) final;
    bool AutoriseFonctionnalite(uint8_t AFonctionnalite) final {
        return AFonctionnalite < FFonctionnalites.size() && FFonctionnalites[AFonctionnalite];
    }
    bool AutoriseActionSur(uint8_t AAction, uint8_t AQuoi, uint32_t ANumero) final;
    bool AutoriseActionPourSoi(uint8_t AAction, uint8_t AQuoi) final;
    bool GetBornesCyclesModifiables(uint8_t AMode, uint32_t &APremier, uint32_t &ADernier) final;
    bool GetListeFiltrage(uint8_t AGenre, TCardinalDynArray &AListe,
                          TypeExtensionFiltrageAffichage AExtension) final;
    bool AvecFiltrage(uint8_t AGenre, TypeExtensionFiltrageAffichage AExtension) final;
    bool EstDansFiltrage(uint8_t AGenre, uint32_t ANumero) final;
    bool InterditModification(uint8_t AQuoi) final { return !AutoriseModification(AQuoi); }
    bool InterditModificationSur(uint8_t AQuoi, uint32_t ANumero) final {
        return !AutoriseModificationSur(AQuoi, ANumero);
    }
    // The guest only consults, whatever the group the users base gave him.
    bool EstEnConsultation() final {
        return FEstInvite || (FConnexion != AutoriseModif && FConnexion != AutoriseModifRestreinte);
    }
    bool EstSuperviseur() final { return FEstLoginSuperviseur; }
    uint32_t GetNumeroProfesseur() final {
        return FIndividuAuteur.Genre == GIA_Professeur ? FIndividuAuteur.Numero : 0;
    }
    void NumerosAutorisesEnConsultation(TCardinalDynArray &AResultat,
                                        std::span<const uint32_t> ANumeros,
                                        std::span<const uint8_t> AQuoi) final;
    bool AutoriseMemoCours(bool AModification, uint32_t ANumeroCours) final;
    bool GetPourPrincipal(TypePrecisionDroitPour &APour, bool AHorsSuperviseur) final;
    bool AutorisePrecisionDroit(uint8_t AGenre, uint32_t ANumero) final;
    bool EstAdministrateur() final { return EstAdministrationEffective(); }
    bool DroitAccorde(uint32_t ANumero) final {
        return ANumero <= 255 && AutoriseFonctionnalite(uint8_t(ANumero));
    }
    bool ConnexionAutoriseModification() final { return !EstEnConsultation(); }

    bool AutoriseConsultationVUZ(uint8_t AQuoi) final;
    bool AutoriseConsultationSurVUZ(uint8_t AQuoi, uint32_t ANumero) final;
    bool AutoriseCreationVUZ(uint8_t AQuoi) final;
    bool AutoriseModificationVUZ(uint8_t AQuoi) final;
    bool AutoriseModificationSurVUZ(uint8_t AQuoi, uint32_t ANumero) final;
    bool AutoriseSuppressionVUZ(uint8_t AQuoi) final;
    bool AutoriseFonctionnaliteVUZ(uint8_t AQuoi) final;
    bool AutoriseSurIndividuVUZ(uint8_t AGenre, uint32_t ANumero) final;
    bool AutoriseActionPourSoiVUZ(uint8_t AAction, uint8_t AQuoi) final;
    bool GetPourPrincipal(uint32_t, TypePrecisionDroitPour &APour, bool AHorsSuperviseur) final {
        return GetPourPrincipal(APour, AHorsSuperviseur);
    }

    // What Initialiser computed, for the access provider and the tests.
    const TypeDroitsFonctionnels &DroitsFonctionnels() const { return FDroits; }
    TypeIndividuAuteur IndividuAuteur() const { return FIndividuAuteur; }
    const TypePrecisionDroitPour &PourSecondaire() const { return FPourSecondaire; }
    TBaseViVur *BaseViVur() const { return FBase; }
    bool EstInvite() const { return FEstInvite; }
    TFournisseurAccesDroitDeTav *Fournisseur() const { return FFournisseur; }
    // One of the course's teacher relations names the teacher.
    bool EstCoursDuProfesseur(uint32_t ACours, uint32_t AProfesseur) const;

protected:
    // The individual behind the connected user in the open base.
    virtual TypeIndividuAuteur IndividuDeBase(TBaseViVur *ABase);
    // Replaces the seven sets whole, from the open base, for a teacher.
    virtual void CalculerFiltrages();

    std::array<TypeEnsembleCardinal, NombreGenresFiltrageAffichage> FFiltrages;

private:
    bool EstAdministrationEffective() const { return FEstUtilisateurAdministration && !FEstInvite; }
    bool EstProfesseur() const { return FIndividuAuteur.Genre == GIA_Professeur; }
    bool EstLeProfesseur(uint32_t ANumero) const {
        return EstProfesseur() && FIndividuAuteur.Numero == ANumero;
    }
    bool A(uint8_t AElement) const { return FDroits.Droits1.Contient(AElement); }
    bool B(uint8_t AElement) const { return FDroits.Droits2.Contient(AElement); }
    bool DansFiltre(TypeGenreFiltrageAffichage AGenre, uint32_t ANumero) const {
        return ANumero == NumeroToutesRessources || FFiltrages[AGenre].Contains(ANumero);
    }
    // Column 0 consultation, 1 creation, 2 modification, 3 deletion.
    bool Action(int AColonne, uint8_t AQuoi) const {
        return AQuoi < NombreDroitsQuoi && FActions[size_t(AColonne)][AQuoi];
    }
    bool Regle(uint8_t AQuoi, int AColonne);
    bool Evaluer(const TRegleDroit &ARegle);
    bool FonctionnaliteCalculee(uint8_t AFonctionnalite);
    void Precalculer();
    // A teacher user's consultation of the resource ANumero (not 0).
    bool ConsultationSurPourProfesseur(uint8_t AQuoi, uint32_t ANumero) const;
    // Another teacher than the connected one.
    bool ConsultationSurAutreProfesseur(uint8_t AQuoi, uint32_t ANumero) const;
    // The first member of the main teacher's team, or 0.
    uint32_t PremierEquipePP() const;
    // A pupil's individual project row, current today, of one of the teacher's pupils whose
    // schooling he may see.
    bool ProjetEleveConsultable(uint32_t AProjetEleve);
    bool EstCoursDesClassesPP(uint32_t ACours) const;
    bool APrecisionDroit(const TypePrecisionDroitPour &APour, TypeGenrePrecisionDroit AGenre,
                         TypeGenrePrecisionDroitSur ASur, uint32_t ANumero, bool ASurTout) const;

    TypeStatutConnexion FConnexion = NonAutorise;
    bool FEstLoginSuperviseur = false;
    bool FEstUtilisateurAdministration = false;
    TypeIndividuAuteur FIndividuAuteur;
    TypeDroitsFonctionnels FDroits;
    // The connected user is the guest of the users base.
    bool FEstInvite = false;
    TypePrecisionDroitPour FPourPrincipal{GPDP_Utilisateur, 0};
    TypePrecisionDroitPour FPourSecondaire{GPDP_GroupeUtilisateur, 0};
    TBaseViVur *FBase = nullptr;
    // The answers of the four action tables (consultation, creation, modification, deletion)
    // and of the features, as Precalculer left them.
    std::array<std::bitset<NombreDroitsQuoi>, 4> FActions;
    std::bitset<139> FFonctionnalites;
    // A teacher's consultation of one resource, per kind: of his own record, of a member of
    // his main teacher's team; for the pupil-related kinds, their element and their filter
    // (KSansFiltre for the other kinds).
    static constexpr uint8_t KSansFiltre = 0xFF;
    std::bitset<NombreDroitsQuoi> FConsultationSurSoi;
    std::bitset<NombreDroitsQuoi> FConsultationSurEquipePP;
    std::bitset<NombreDroitsQuoi> FConsultationEleve;
    std::array<uint8_t, NombreDroitsQuoi> FFiltreEleve{};
    // Owned; freed by Destroy.
    TFournisseurAccesDroitDeTav *FFournisseur = nullptr;
};
