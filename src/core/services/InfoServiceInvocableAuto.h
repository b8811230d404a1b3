#pragma once

#include "core/services/InfoServiceInvocable.h"
#include "core/services/InterfaceDecrite.h"

#include <QList>

#include <cstdint>

// The flags of a declared parameter, as the automatic description reads them.
enum TypeDrapeauParametre : uint8_t {
    pfVar = 1,
    pfConst = 2,
    pfArray = 4, // an open array
    pfAddress = 8,
    pfReference = 16,
    pfOut = 32
};
using TypeDrapeauxParametre = uint8_t;

// A record type's size and fields, in declaration order.
struct TypeInfoEnregistrement {
    int32_t TailleTotale = 0;
    QList<TypeInfoChampEnregistement> InfoChamps;
};

// The complete description of a described interface (InterfaceDecrite.h): its GUID and
// name, every method (the parent's first) at its position, each parameter with its
// modes and a serialiser chosen from its type, and the layout. Service units then adjust
// a few parameters by hand.
class TInfoServiceInvocableAuto : public TInfoServiceInvocable {
    TAV_CLASSE(TInfoServiceInvocableAuto, TInfoServiceInvocable)
public:
    // A parameter whose type has no serialiser makes the construction fail with an
    // exception naming the method and the parameter.
    explicit TInfoServiceInvocableAuto(const TDeclarationInterfaceDecrite *ADeclaration);

    const TDeclarationInterfaceDecrite *Declaration() const { return FDeclaration; }

    // A new serialiser for a value of that type, or empty.
    static TPtr<ISerialisateurParametre> CreerSerialisateur(const TInfoType *AInfo);
    static TPtr<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const TInfoType *AElement);
    static void InitialiserInfoParametre(TInfoParametreServiceInvocable *AInfoParametre,
                                         const QString &ANom, TypeDrapeauxParametre ADrapeaux,
                                         const TInfoType *AInfo);
    static TypeInfoEnregistrement LireInfoEnregistrement(const TInfoType *AInfo);
    // The flags a declaration mode stands for.
    static TypeDrapeauxParametre DrapeauxDe(TypeModeDeclare AMode);

private:
    const TDeclarationInterfaceDecrite *FDeclaration;
};

// The automatic description of the described interface I.
template <class I> TPtr<TInfoServiceInvocableAuto> InfoServiceInvocableAuto() {
    return Creer<TInfoServiceInvocableAuto>(TDeclarationInterface<I>::Declaration());
}
