/*
 * Binds an object to an interface known by its description and routes the calls made on its stub.
 * Binding looks up the static declaration by GUID, compares the description with it method by
 * method, then keeps both and creates the stub. A call then finds its method through
 * MethodeAppelee and reaches Invoquer with a raw frame, where word 0 carries the result back.
 * TransmettreAppel does the reverse and replays a frame on another object. Destroy drops the
 * description but leaves the stub and the declaration, so late calls can still be refused with the
 * interface's name.
 */
#include "core/services/ConcentrateurDInterface.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/SerialisateurParametre.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <cstring>

TAV_RESSOURCE(ConcentrateurDInterface, RS_InterfaceNonDeclaree,
              "L'interface %s n'est pas une interface décrite de ce programme")
TAV_RESSOURCE(ConcentrateurDInterface, RS_DejaLie, "Le concentrateur est déjà lié à l'interface %s")
TAV_RESSOURCE(ConcentrateurDInterface, RS_DescriptionIncompatible,
              "La description du service %s ne correspond pas à sa déclaration (méthode %s)")
TAV_RESSOURCE(ConcentrateurDInterface, RS_ObjetLibere,
              "L'objet qui implémente l'interface %s a été libéré")

namespace {

// The native facts of two serialisers agree, fields and elements included where both
// describe them, and so do the classes of the objects they carry.
bool MemeForme(ISerialisateurParametre *A, ISerialisateurParametre *B) {
    // A missing serialiser matches only another missing one; past this line both pointers can be
    // used.
    if (!A || !B) return A == B;
    if (A->TailleValeur() != B->TailleValeur() || A->Alignement() != B->Alignement() ||
        A->EstTypeGere() != B->EstTypeGere() || A->EstFlottant() != B->EstFlottant() ||
        A->NombreEmplacements() != B->NombreEmplacements())
        return false;
    // Where just one side is a record, the cast leaves the other null and the native facts
    // compared above decide alone. The same holds for objects and arrays below.
    auto *ra = dynamic_cast<TSerialisateurParametreRecord *>(A);
    auto *rb = dynamic_cast<TSerialisateurParametreRecord *>(B);
    if (ra && rb) {
        if (ra->InfoChamps.Nombre() != rb->InfoChamps.Nombre()) return false;
        // Equal sizes do not prove equal layouts, so each field must have the same offset and,
        // recursively, the same form.
        for (int32_t i = 0; i < ra->InfoChamps.Nombre(); ++i)
            if (ra->GetInfoChamp(i)->Offset != rb->GetInfoChamp(i)->Offset ||
                !MemeForme(ra->GetInfoChamp(i)->Serialisateur.get(),
                           rb->GetInfoChamp(i)->Serialisateur.get()))
                return false;
    }
    auto *oa = dynamic_cast<TSerialisateurParametreObject *>(A);
    auto *ob = dynamic_cast<TSerialisateurParametreObject *>(B);
    if (oa && ob && !oa->MemeClasse(*ob)) return false;
    auto *ta = dynamic_cast<TSerialisateurParametreTableau *>(A);
    auto *tb = dynamic_cast<TSerialisateurParametreTableau *>(B);
    if (ta && tb &&
        !MemeForme(ta->Elements()->Serialisateur.get(), tb->Elements()->Serialisateur.get()))
        return false;
    return true;
}

// Builds the serialiser that the declared C++ type calls for and compares it with the one the
// description carries, so that the stub and the description read the same bytes in the frame.
bool ParametreConforme(const TInfoParametreServiceInvocable *AParametre,
                       const TDeclarationParametre &ADeclare, bool ASortie) {
    const bool ouvert = ADeclare.Mode == TypeModeDeclare::OUVERT;
    const TPtr<ISerialisateurParametre> attendu =
        ouvert ? TInfoServiceInvocableAuto::CreerSerialisateurTableauOuvert(ADeclare.Type)
               : TInfoServiceInvocableAuto::CreerSerialisateur(ADeclare.Type);
    // Must come before MemeForme, which also compares the classes of carried objects.
    DeclarerClasseObjets(attendu.get(), ADeclare.Classe);
    if (!MemeForme(attendu.get(), AParametre->Serialisateur.get())) return false;
    // What the C++ side passes by reference stays so; what it passes as input never
    // comes back.
    if (ASortie) return AParametre->EstParReference();
    // An input may be described by value or by reference; just the output bit is refused.
    return !(AParametre->Modes & mpSortant);
}

// The description holds the result as parameter 0, while the declaration keeps it apart. A
// declared method with a result and two parameters therefore needs three described ones, and
// declared parameter 0 is compared with described parameter 1.
bool MethodeConforme(const TDeclarationMethode &ADeclaree,
                     const TInfoMethodeServiceInvocable *AMethode) {
    const int32_t avecResultat = ADeclaree.Resultat ? 1 : 0;
    if (AMethode->AvecValeurRetour != bool(avecResultat) ||
        AMethode->NombreParametres() != ADeclaree.Parametres.size() + avecResultat)
        return false;
    if (avecResultat) {
        const TInfoParametreServiceInvocable *r = AMethode->GetInfoParametre(0);
        const TPtr<ISerialisateurParametre> attendu =
            TInfoServiceInvocableAuto::CreerSerialisateur(ADeclaree.Resultat);
        DeclarerClasseObjets(attendu.get(), ADeclaree.ClasseResultat);
        // A result must be output alone: an input bit would have the caller's uninitialised result
        // read as an argument.
        if (!MemeForme(attendu.get(), r->Serialisateur.get()) || !(r->Modes & mpSortant) ||
            (r->Modes & mpEntrant))
            return false;
        // A result described as returned in a register needs a declared type marked
        // ResultatCopiable; any other result must be described by reference, as its value is
        // written through an address.
        if (AMethode->ResultatDansRegistre() ? !ADeclaree.ResultatCopiable : !r->EstParReference())
            return false;
    }
    for (qsizetype i = 0; i < ADeclaree.Parametres.size(); ++i) {
        const TDeclarationParametre &p = ADeclaree.Parametres[i];
        const bool sortie = p.Mode == TypeModeDeclare::VAR || p.Mode == TypeModeDeclare::SORTIE;
        if (!ParametreConforme(AMethode->GetInfoParametre(int32_t(i) + avecResultat), p, sortie))
            return false;
    }
    return true;
}

// Throws on the first disagreement, naming the method concerned, or an empty name when the counts
// of methods differ.
void VerifierDescription(const TDeclarationInterfaceDecrite *ADeclaration,
                         IInfoServiceInvocable *ADescription) {
    const auto refuser = [&](const QString &AMethode) {
        throw Exception(Format(
            ChargerChaineRessourceTraduite(ConcentrateurDInterface_RS_DescriptionIncompatible),
            ADescription->GetNomService(), AMethode));
    };
    // Checked first, so that each position used in the loop exists on both sides.
    if (ADescription->NombreMethodes() != ADeclaration->NombreMethodes()) refuser(QString());
    // Positions 0 to 2 are QueryInterface, _AddRef and _Release, which Invoquer answers itself, so
    // the comparison starts at 3.
    for (int32_t k = 3; k < ADeclaration->NombreMethodes(); ++k)
        if (!MethodeConforme(*ADeclaration->Methode(k), ADescription->GetMethode(k)))
            refuser(ADescription->GetMethode(k)->Nom);
}

} // namespace

TConcentrateurDInterface::TConcentrateurDInterface(bool AAutoLiberer)
    : TObjetInterfacable(AAutoLiberer) {}

TConcentrateurDInterface::~TConcentrateurDInterface() = default;

void TConcentrateurDInterface::DeclarerInterface(const TPtr<IInfoServiceInvocable> &ADescription) {
    if (FDescription)
        throw Exception(Format(ChargerChaineRessourceTraduite(ConcentrateurDInterface_RS_DejaLie),
                               FDescription->GetNomService()));
    const TDeclarationInterfaceDecrite *declaration =
        DeclarationInterfaceDecrite(ADescription->GetGuid());
    if (!declaration)
        throw Exception(
            Format(ChargerChaineRessourceTraduite(ConcentrateurDInterface_RS_InterfaceNonDeclaree),
                   ADescription->GetGuid().VersTexte()));
    // Nothing is stored before this check passes: a refused description leaves the object unbound,
    // and another can still be declared.
    VerifierDescription(declaration, ADescription.get());
    FDescription = ADescription;
    FDeclaration = declaration;
    FStub = declaration->CreerStub(this);
}

void TConcentrateurDInterface::LierEtAgreger(const TPtr<IInfoServiceInvocable> &ADescription,
                                             TObjetInterfacable *AConteneur,
                                             bool ADeleguerRecherche) {
    try {
        DeclarerInterface(ADescription);
    } catch (...) {
        Free();
        throw;
    }
    AConteneur->AgregerPartie(this, ADeleguerRecherche);
}

// Empty until DeclarerInterface has succeeded.
TPtr<IInterface> TConcentrateurDInterface::GetInterfaceDynamique() {
    return FStub ? TPtr<IInterface>(FStub->Interface()) : TPtr<IInterface>();
}

int32_t TConcentrateurDInterface::Invoquer(int32_t AMethode, TTrameAppel ATrame) {
    // Results are widened to 64 bits so that the whole of word 0 is written, whatever the size of
    // the method's own result.
    int64_t resultat;
    switch (AMethode) {
    case 0: {
        const TGUID *guid;
        void **sortie;
        // The two arguments of QueryInterface are pointers held in the words at 32 and 40 of the
        // frame; memcpy reads them without assuming the type or alignment of the bytes.
        std::memcpy(&guid, ATrame + 32, 8);
        std::memcpy(&sortie, ATrame + 40, 8);
        resultat = QueryInterface(*guid, sortie);
        std::memcpy(ATrame, &resultat, 8);
        // Three words of 8 bytes: self, the GUID's address and the output address. _AddRef and
        // _Release have self alone, hence 8.
        return 24;
    }
    case 1:
        resultat = _AddRef();
        std::memcpy(ATrame, &resultat, 8);
        return 8;
    case 2:
        resultat = _Release();
        std::memcpy(ATrame, &resultat, 8);
        return 8;
    default: return 0;
    }
}

const TInfoMethodeServiceInvocable *
TConcentrateurDInterface::MethodeAppelee(int32_t APosition) const {
    // Tested before the description, which Destroy has cleared: otherwise a late call would get
    // the null answer meant for an unknown position instead of an exception.
    if (EnDestruction())
        throw Exception(
            Format(ChargerChaineRessourceTraduite(ConcentrateurDInterface_RS_ObjetLibere),
                   FDeclaration ? FDeclaration->Nom : QString()));
    if (!FDescription || APosition < 0 || APosition >= FDescription->NombreMethodes())
        return nullptr;
    return FDescription->GetMethode(APosition);
}

// Positions below 3 are not replayed, since they would act on the target's identity and reference
// count; they answer 0, as does an unbound object. The frame is modified by the replay, which
// leaves its result in word 0.
int64_t TConcentrateurDInterface::TransmettreAppel(IInterface *ACible, int32_t AMethode,
                                                   TTrameAppel ATrame) {
    if (!FDescription || AMethode < 3 || AMethode >= FDescription->NombreMethodes()) return 0;
    FDeclaration->Rejouer(ACible, AMethode, ATrame, FDescription->GetMethode(AMethode));
    int64_t r;
    std::memcpy(&r, ATrame, 8);
    return r;
}

bool TConcentrateurDInterface::TrouverInterface(const TGUID &AIID, void **AObj) {
    if (TObjetInterfacable::TrouverInterface(AIID, AObj)) return true;
    if (!FStub || !FDescription || !(FDescription->GetGuid() == AIID)) return false;
    IInterface *i = FStub->Interface();
    // The caller receives a counted reference and must release it.
    i->_AddRef();
    *AObj = i;
    return true;
}

// Clearing the description also stops TrouverInterface from answering the described GUID and makes
// TransmettreAppel answer 0.
void TConcentrateurDInterface::Destroy() {
    // The declaration, a static of the program, stays to name the interface.
    FDescription = nullptr;
    TObjetInterfacable::Destroy();
}

// Entry points by which code that knows the hub just as a pointer reaches its method descriptions
// and its dispatch.
const TInfoMethodeServiceInvocable *
DetailInterfaceDecrite::MethodeLiee(TConcentrateurDInterface *AConcentrateur, int32_t APosition) {
    return AConcentrateur->MethodeAppelee(APosition);
}

void DetailInterfaceDecrite::Invoquer(TConcentrateurDInterface *AConcentrateur, int32_t APosition,
                                      TTrameAppel ATrame) {
    AConcentrateur->Invoquer(APosition, ATrame);
}
