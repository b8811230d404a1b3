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
