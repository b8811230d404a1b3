/*
 * Supplies code under test with a rights object whose answers the test decides. A test creates
 * TDroitsTavEssai, sets its fields and holds a TDroitsEnregistres while the code under test looks
 * the object up under IDroitDeTav. The fields are read at each question, so a change made after
 * registration counts at once.
 */
#pragma once

// The connected user's rights as a test sets them: the answers a test looks at are fields,
// every other question answers no. Registered in the process registry for a scope with
// TDroitsEnregistres.

#include "school/types/DroitDeTav.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/ObjetInterfacable.h"

#include <span>

class TDroitsTavEssai : public TObjetInterfacable, public IDroitDeTav, public IDroitDeVUZ {
    TAV_INTERFACES(TDroitsTavEssai, TObjetInterfacable, IDroitDeTav, IDroitDeVUZ)
public:
    TDroitsTavEssai() : TObjetInterfacable(true) {}
    // By default the user is an administrator who may modify and holds right 23; a test only sets
    // what differs.
    bool Administrateur = true, Modification = true, Droit23 = true;
    // 0: the user is no teacher.
    uint32_t Professeur = 0;
    bool EstAdministrateur() override { return Administrateur; }
    // Right 23 follows its field and any other number is refused, even for an administrator:
    // DroitAccorde(24) is false whatever the fields hold.
    bool DroitAccorde(uint32_t ANumero) override { return ANumero == 23 && Droit23; }
    bool ConnexionAutoriseModification() override { return Modification; }
    // Derived from the same field as the answer above, so the two cannot contradict each other.
    bool EstEnConsultation() override { return !Modification; }
    uint32_t GetNumeroProfesseur() override { return Professeur; }

    // Does nothing, so initialising the rights cannot overwrite the fields a test has set.
    void Initialiser(TypeStatutConnexion, const TypeDroitsFonctionnels &, const TypeLoginChiffre &,
                     TBaseViVur *, bool, uint32_t, uint32_t) override {}
    bool AutoriseConsultation(uint8_t) override { return false; }
    bool AutoriseConsultationSur(uint8_t, uint32_t) override { return false; }
    bool AutoriseCreation(uint8_t) override { return false; }
    bool AutoriseCreationSur(uint8_t, uint32_t) override { return false; }
    bool AutoriseModification(uint8_t) override { return false; }
    bool AutoriseModificationSur(uint8_t, uint32_t) override { return false; }
    bool AutoriseSuppression(uint8_t) override { return false; }
    bool AutoriseSuppressionSur(uint8_t, uint32_t) override { return false; }
    bool AutoriseEdition(uint8_t) override { return false; }
    bool AutoriseEditionSur(uint8_t, uint32_t) override { return false; }
    bool AutoriseFonctionnalite(uint8_t) override { return false; }
    bool AutoriseActionSur(uint8_t, uint8_t, uint32_t) override { return false; }
    bool AutoriseActionPourSoi(uint8_t, uint8_t) override { return false; }
    // The bounds are left as the caller passed them, so they mean nothing after this false. The
    // same goes for the list and the precision passed to the refusals below.
    bool GetBornesCyclesModifiables(uint8_t, uint32_t &, uint32_t &) override { return false; }
    bool GetListeFiltrage(uint8_t, TCardinalDynArray &, TypeExtensionFiltrageAffichage) override {
        return false;
    }
    bool AvecFiltrage(uint8_t, TypeExtensionFiltrageAffichage) override { return false; }
    bool EstDansFiltrage(uint8_t, uint32_t) override { return false; }
    // The question is put the other way round: true is the refusal here, in line with the false of
    // AutoriseModification.
    bool InterditModification(uint8_t) override { return true; }
    bool InterditModificationSur(uint8_t, uint32_t) override { return true; }
    bool EstSuperviseur() override { return false; }
    // Neither fills nor clears the array: an empty list stays empty, which authorises no number.
    void NumerosAutorisesEnConsultation(TCardinalDynArray &, std::span<const uint32_t>,
                                        std::span<const uint8_t>) override {}
    bool AutoriseMemoCours(bool, uint32_t) override { return false; }
    bool GetPourPrincipal(TypePrecisionDroitPour &, bool) override { return false; }
    bool AutorisePrecisionDroit(uint8_t, uint32_t) override { return false; }

    bool AutoriseConsultationVUZ(uint8_t) override { return false; }
    bool AutoriseConsultationSurVUZ(uint8_t, uint32_t) override { return false; }
    bool AutoriseCreationVUZ(uint8_t) override { return false; }
    bool AutoriseModificationVUZ(uint8_t) override { return false; }
    bool AutoriseModificationSurVUZ(uint8_t, uint32_t) override { return false; }
    bool AutoriseSuppressionVUZ(uint8_t) override { return false; }
    bool AutoriseFonctionnaliteVUZ(uint8_t) override { return false; }
    bool AutoriseSurIndividuVUZ(uint8_t, uint32_t) override { return false; }
    bool AutoriseActionPourSoiVUZ(uint8_t, uint8_t) override { return false; }
    bool GetPourPrincipal(uint32_t, TypePrecisionDroitPour &, bool) override { return false; }
};

// ADroits registered as the process's rights object for the scope.
class TDroitsEnregistres {
public:
    // The cast picks the IDroitDeTav part of an object that has two interfaces, so the pointer
    // stored under that identifier belongs to the matching interface.
    explicit TDroitsEnregistres(const TPtr<TDroitsTavEssai> &ADroits) {
        TSingletonDictionnaireExtensions::AjouterExtension(
            IDroitDeTav::IID, TPtr<IInterface>(static_cast<IDroitDeTav *>(ADroits.get())));
    }
    // Removal goes by identifier and not by object, so scopes must follow one another and not
    // overlap.
    ~TDroitsEnregistres() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeTav::IID);
    }
    // A copy would remove the registration at its own end, while the first scope still counts on
    // it.
    TDroitsEnregistres(const TDroitsEnregistres &) = delete;
    TDroitsEnregistres &operator=(const TDroitsEnregistres &) = delete;
};
