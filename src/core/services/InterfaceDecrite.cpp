#include "core/services/InterfaceDecrite.h"

#include "core/objets/MetaInfo.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/ClasseFinalisable.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <QHash>

TAV_RESSOURCE(InterfaceDecrite, RS_ObjetMalPlace,
              "L'objet de classe %s ne peut pas être passé par adresse : TObjetInterfacable n'est "
              "pas sa première base")
TAV_RESSOURCE(InterfaceDecrite, RS_ResultatNonCopiable,
              "Le résultat de la méthode %s ne peut pas être rendu dans un registre")

namespace {

// The declarations by GUID. They are static objects of the program: the registry only
// points at them.
class TRegistreInterfacesDecrites : public TClasseFinalisable {
public:
    static QHash<TGUID, const TDeclarationInterfaceDecrite *> &Liste() {
        if (!FListe) {
            FListe = new QHash<TGUID, const TDeclarationInterfaceDecrite *>;
            EnregistrerClasse<TRegistreInterfacesDecrites>();
        }
        return *FListe;
    }
    static bool Existe() { return FListe != nullptr; }
    static void Finaliser() { delete std::exchange(FListe, nullptr); }

private:
    static QHash<TGUID, const TDeclarationInterfaceDecrite *> *FListe;
};

QHash<TGUID, const TDeclarationInterfaceDecrite *> *TRegistreInterfacesDecrites::FListe = nullptr;

} // namespace

TStubInterface::~TStubInterface() = default;

const TDeclarationMethode *TDeclarationInterfaceDecrite::Methode(int32_t APosition) const {
    for (const TDeclarationInterfaceDecrite *d = this; d; d = d->Parent)
        if (APosition >= d->Premiere && APosition < d->NombreMethodes())
            return &d->Methodes[APosition - d->Premiere];
    return nullptr;
}

const TDeclarationInterfaceDecrite *DeclarationInterfaceDecrite(const TGUID &AGuid) {
    if (!TRegistreInterfacesDecrites::Existe()) return nullptr;
    return TRegistreInterfacesDecrites::Liste().value(AGuid, nullptr);
}

const TDeclarationInterfaceDecrite *
DetailInterfaceDecrite::Recenser(const TDeclarationInterfaceDecrite *ADeclaration) {
    auto &liste = TRegistreInterfacesDecrites::Liste();
    if (liste.contains(ADeclaration->Guid)) return ADeclaration;
    liste.insert(ADeclaration->Guid, ADeclaration);
    // A description that a peer sends names the classes of its objects: they are known
    // here by name from now on.
    TSectionMetaInfo section;
    for (const TDeclarationMethode &m : ADeclaration->Methodes) {
        if (m.ClasseResultat) TSingletonMetaInfo::GetMetaInfoClasse(m.ClasseResultat);
        for (const TDeclarationParametre &p : m.Parametres)
            if (p.Classe) TSingletonMetaInfo::GetMetaInfoClasse(p.Classe);
    }
    return ADeclaration;
}

void DetailInterfaceDecrite::VerifierObjetEnPremier(const void *AObjet,
                                                    const TObjetInterfacable *ABase) {
    if (AObjet != static_cast<const void *>(ABase))
        throw EInvalidCast(Format(ChargerChaineRessourceTraduite(InterfaceDecrite_RS_ObjetMalPlace),
                                  ABase->ClassName()));
}

void DetailInterfaceDecrite::LeverResultatNonCopiable(
    const TInfoMethodeServiceInvocable *AMethode) {
    throw Exception(Format(ChargerChaineRessourceTraduite(InterfaceDecrite_RS_ResultatNonCopiable),
                           AMethode->Nom));
}

bool DetailInterfaceDecrite::ContientBooleens(const TInfoType *AInfo) {
    if (!AInfo) return false;
    if (AInfo == InfoType<bool>()) return true;
    switch (AInfo->Kind) {
    case TypeKind::tkRecord:
        for (const TypeInfoChampEnregistement &c : AInfo->Champs)
            if (ContientBooleens(c.PtrInfoChamp)) return true;
        return false;
    case TypeKind::tkArray: return ContientBooleens(AInfo->Element);
    case TypeKind::tkDynArray: return AInfo->Tableau && ContientBooleens(AInfo->Element);
    default: return false;
    }
}

namespace {

// Visits each bool of the value, its address as bytes; AVisiter answers true to stop.
// Dynamic arrays are walked through their constant elements unless AModifier: asking a
// shared list for writable elements would copy it.
template <class F>
bool PourChaqueBooleen(const void *AValeur, const TInfoType *AInfo, bool AModifier,
                       const F &AVisiter) {
    const auto *octets = static_cast<const uint8_t *>(AValeur);
    if (AInfo == InfoType<bool>()) return AVisiter(const_cast<uint8_t *>(octets));
    switch (AInfo->Kind) {
    case TypeKind::tkRecord:
        for (const TypeInfoChampEnregistement &c : AInfo->Champs)
            if (DetailInterfaceDecrite::ContientBooleens(c.PtrInfoChamp) &&
                PourChaqueBooleen(octets + c.Offset, c.PtrInfoChamp, AModifier, AVisiter))
                return true;
        return false;
    case TypeKind::tkArray:
        for (int32_t i = 0; i < AInfo->NombreElements; ++i)
            if (PourChaqueBooleen(octets + int64_t(i) * AInfo->TailleElement, AInfo->Element,
                                  AModifier, AVisiter))
                return true;
        return false;
    case TypeKind::tkDynArray: {
        const int64_t n = AInfo->Tableau->Longueur(AValeur);
        if (n == 0) return false;
        const auto *e = static_cast<const uint8_t *>(
            AModifier ? AInfo->Tableau->ElementsModifiables(const_cast<void *>(AValeur))
                      : AInfo->Tableau->Elements(AValeur));
        for (int64_t i = 0; i < n; ++i)
            if (PourChaqueBooleen(e + i * AInfo->TailleElement, AInfo->Element, AModifier,
                                  AVisiter))
                return true;
        return false;
    }
    default: return false;
    }
}

} // namespace

void DetailInterfaceDecrite::NormaliserBooleens(void *AValeur, const TInfoType *AInfo) {
    if (!ContientBooleens(AInfo) ||
        !PourChaqueBooleen(AValeur, AInfo, false, [](uint8_t *AOctet) { return *AOctet > 1; }))
        return;
    PourChaqueBooleen(AValeur, AInfo, true, [](uint8_t *AOctet) {
        if (*AOctet > 1) *AOctet = 1;
        return false;
    });
}
