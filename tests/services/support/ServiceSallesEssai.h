#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/classes/Salle.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// A test service over the rooms of a school base, with the shapes of call the service layer
// serves: several writes in one transaction, an array operation, row numbers that cross a
// call, refusals and results of every class.
#define TAV_METHODES_IServiceSallesEssai(METHODE)                                                  \
    METHODE(void, CreerDeuxModifierUne, (ENTREE, uint32_t, ASalle), (ENTREE, bool, ALever))        \
    METHODE(TPtr<IResultat>, SupprimerSalles, (OUVERT, uint32_t, ANumeros),                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(uint32_t, Renvoyer, (ENTREE, uint32_t, ANumero))                                       \
    METHODE(void, Refuser, (ENTREE, int32_t, ACode))                                               \
    METHODE(TPtr<IResultat>, Resultat, (ENTREE, int32_t, ACode))
TAV_INTERFACE_DECRITE(IServiceSallesEssai, IInterface, "{5E2A7C91-3B48-4D06-A1F5-8C9E2D7B4A30}",
                      TAV_METHODES_IServiceSallesEssai)

// A local-only interface.
#define TAV_METHODES_IServiceLocalEssai(METHODE) METHODE(int32_t, Valeur)
TAV_INTERFACE_DECRITE(IServiceLocalEssai, IInterface, "{0C4F8E27-9A61-4B3D-B7E2-51D6A98F3C04}",
                      TAV_METHODES_IServiceLocalEssai)

// A whole room with a room number: its description needs the rooms' stored form
// (SallesStockees.h) once the proxy is written.
#define TAV_METHODES_IServiceLignesEssai(METHODE)                                                  \
    METHODE(uint32_t, RecevoirSalle, (ENTREE, uint32_t, ANumero), (CONST, TypeSalle, ASalle))
TAV_INTERFACE_DECRITE(IServiceLignesEssai, IInterface, "{8B1D4F63-2E7A-4C95-9F08-D3A6B5C1E742}",
                      TAV_METHODES_IServiceLignesEssai)

class TServiceSallesEssai : public TServiceDizudo,
                            public IServiceSallesEssai,
                            public IServiceLocalEssai,
                            public IServiceLignesEssai {
    TAV_INTERFACES(TServiceSallesEssai, TServiceDizudo, IServiceSallesEssai, IServiceLocalEssai,
                   IServiceLignesEssai)
public:
    using TServiceDizudo::TServiceDizudo;

    // Creates two rooms and renames ASalle in one transaction; with ALever, raises after.
    void CreerDeuxModifierUne(uint32_t ASalle, bool ALever) override;
    // Deletes the rooms one after the other, each checked first.
    TPtr<IResultat> SupprimerSalles(std::span<const uint32_t> ANumeros,
                                    TypeOptionOperationTableau AOption) override;
    uint32_t Renvoyer(uint32_t ANumero) override;
    // Raises the refusal of that position in RefusEssai.
    void Refuser(int32_t ACode) override;
    // A new result of the class at that position in ResultatEssai; nil past the end.
    TPtr<IResultat> Resultat(int32_t ACode) override;
    int32_t Valeur() override { return 42; }
    // Keeps the room received; answers its number.
    uint32_t RecevoirSalle(uint32_t ANumero, const TypeSalle &ASalle) override;

    // The rooms the service received.
    QList<TypeSalle> SallesRecues;

    // The numbers the service received, on its side of the channel.
    QList<uint32_t> NumerosRecus;
    // Counts the calls of the array operation (the whole array and each element).
    int32_t AppelsSuppression = 0;
    // SupprimerSalles raises for that number after deleting what comes before it.
    uint32_t NumeroRefuse = 0;

    static int32_t NombreRefus();
    static int32_t NombreResultats();

protected:
    void DefinirProxies() override;
};
