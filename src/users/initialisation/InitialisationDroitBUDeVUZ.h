#pragma once

#include "users/tables/GroupeUtilisateurs.h"

#include "core/objets/ObjetInterfacable.h"

#include <QString>

// The rights a users-base group receives: at its creation, for the default groups by
// origin, and when stored rights are brought in line with the group's authorisation. Under
// GCM_TAV the 80-byte functional rights record, under GCM_DIRIZIRORAR the 32-byte set of
// school-life rights. Registered in the process's extensions; no operation raises.
struct IInitialisationDroitBUDeVUZ : IInterface {
    TAV_GUID("{6A0D3C52-8E41-4B7F-9C25-1F7B3E9A4D60}")
    virtual void DroitsParDefaut(TypeGenreAutorisation AAutorisation,
                                 TypeDroitsGenreClientMetier &ADroits) = 0;
    // The fixed records of the default groups "Modification" and "Consultation", matched by
    // their exact name.
    virtual void DroitsParDefautSelonNom(TypeDroitsGenreClientMetier &ADroits,
                                         TypeGenreAutorisation AAutorisation,
                                         const QString &ANom) = 0;
    virtual void DroitsParDefautSelonOrigine(TypeDroitsGenreClientMetier &ADroits,
                                             TypeGenreAutorisation AAutorisation,
                                             TypeOrigineCreationGroupeUtilisateur AOrigine) = 0;
    // A short stored array reads as zeros past its end.
    virtual void NormaliserDroits(TypeGenreAutorisation AAutorisation,
                                  TypeDroitsGenreClientMetier &ADroits) = 0;

protected:
    ~IInitialisationDroitBUDeVUZ() = default;
};

class TInitialisationDroitBUDeVUZ : public TObjetInterfacable, public IInitialisationDroitBUDeVUZ {
    TAV_INTERFACES(TInitialisationDroitBUDeVUZ, TObjetInterfacable, IInitialisationDroitBUDeVUZ)
    TAV_CLASSE(TInitialisationDroitBUDeVUZ, TObjetInterfacable)
public:
    TInitialisationDroitBUDeVUZ() : TObjetInterfacable(true) {}

    void DroitsParDefaut(TypeGenreAutorisation AAutorisation,
                         TypeDroitsGenreClientMetier &ADroits) override;
    void DroitsParDefautSelonNom(TypeDroitsGenreClientMetier &ADroits,
                                 TypeGenreAutorisation AAutorisation, const QString &ANom) override;
    void DroitsParDefautSelonOrigine(TypeDroitsGenreClientMetier &ADroits,
                                     TypeGenreAutorisation AAutorisation,
                                     TypeOrigineCreationGroupeUtilisateur AOrigine) override;
    void NormaliserDroits(TypeGenreAutorisation AAutorisation,
                          TypeDroitsGenreClientMetier &ADroits) override;

    // Registers one object under its interface, replacing any earlier one.
    static void Enregistrer();
    static void Retirer();
};

// The names of the two default groups of a server's base, in the interface language.
QString NomGroupeModification();
QString NomGroupeConsultation();

// The school-life sets of files older than 4.0.0.2, 4.0.1.0 and 4.0.3.0, given the elements
// those versions added.
TypeEnsembleDroits MigrerDroitsDirIzirorar1(const TypeEnsembleDroits &ADroits);
TypeEnsembleDroits MigrerDroitsDirIzirorar2(const TypeEnsembleDroits &ADroits);
TypeEnsembleDroits MigrerDroitsDirIzirorar3(const TypeEnsembleDroits &ADroits);

// The default school-life set of an authorisation level, and a set kept to what the level
// may hold.
TypeEnsembleDroits DroitsDirIzirorarParDefaut(TypeGenreAutorisation AAutorisation);
TypeEnsembleDroits FiltrerDroitsDirIzirorar(const TypeEnsembleDroits &ADroits,
                                            TypeGenreAutorisation AAutorisation);
