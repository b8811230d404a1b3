#include "core/services/Resultat.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "core/socle/TracerModule.h"

#include <utility>
#include <vector>

namespace {

// The sub-results left to release by the destruction running on this thread. A tree built
// by code may be as deep as it likes: releasing each level from inside the one above would
// run the stack out, so the outermost destruction releases them all in one loop.
thread_local QList<TPtr<IResultat>> *GFilsALiberer = nullptr;

} // namespace

// --- TResultat ---

TResultat::TResultat(bool AAutoLiberer) : TObjetSerialisable(AAutoLiberer) {}

void TResultat::Destroy() {
    QList<TPtr<IResultat>> fils = std::exchange(FResultatsFils, {});
    if (GFilsALiberer) {
        GFilsALiberer->append(std::move(fils));
    } else {
        struct TBoucle {
            explicit TBoucle(QList<TPtr<IResultat>> *AFils) { GFilsALiberer = AFils; }
            ~TBoucle() { GFilsALiberer = nullptr; }
        } boucle(&fils);
        // A release may destroy a result, whose sub-results join the list.
        while (!fils.isEmpty()) fils.takeLast();
    }
    TObjetSerialisable::Destroy();
}

std::unique_ptr<EResultat> TResultat::CreerException() {
    // The result as the interface of this very object, whatever class overrides it.
    const TPtr<IResultat> soi(CommeResultat());
    if (EstAnnulation()) return std::make_unique<EResultatAnnulation>(soi);
    return std::make_unique<EResultat>(soi);
}

// Depth first without recursion, for the same reason as the destruction.
QList<TPtr<IResultat>> TResultat::GetTousLesResultatsFils() {
    struct TNiveau {
        QList<TPtr<IResultat>> Fils;
        qsizetype Suivant = 0;
    };
    QList<TPtr<IResultat>> r;
    std::vector<TNiveau> pile{{FResultatsFils}};
    while (!pile.empty()) {
        TNiveau &niveau = pile.back();
        if (niveau.Suivant == niveau.Fils.size()) {
            pile.pop_back();
            continue;
        }
        TPtr<IResultat> fils = niveau.Fils[niveau.Suivant++];
        r.append(fils);
        pile.push_back({fils->GetResultatsFils()});
    }
    return r;
}

void TResultat::AjouterResultatFils(const TPtr<IResultat> &AResultat) {
    if (AResultat) FResultatsFils.append(AResultat);
}

void TResultat::AjouterA(const TPtr<IResultat> &AParent) {
    if (AParent) AParent->AjouterResultatFils(TPtr<IResultat>(CommeResultat()));
}

void TResultat::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    AFormateur->WriteLongInt(int32_t(FResultatsFils.size()));
    for (const TPtr<IResultat> &fils : FResultatsFils) AFormateur->WriteObject(fils.get(), AFormat);
}

void TResultat::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    // An object takes at least the 4-byte count of its name.
    const int32_t n = LireNombreBorne(AFormateur, 4);
    for (int32_t i = 0; i < n; ++i)
        AjouterResultatFils(Interroger<IResultat>(AFormateur->ReadObject(AFormat)));
}

// --- Errors ---

void TErreur_::AjouterAErreur(TPtr<IErreur> &AParent, const QString &AMessage) {
    if (!AParent) AParent = TPtr<IErreur>(Creer<TErreur>(AMessage).get());
    AParent->AjouterResultatFils(TPtr<IResultat>(CommeResultat()));
}

TErreur::TErreur(bool AAutoLiberer) : TErreur_(AAutoLiberer) {}

TErreur::TErreur(const QString &AMessage) : TErreur_(true), FMessage(AMessage) {}

void TErreur::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TErreur_::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FMessage);
}

void TErreur::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TErreur_::Deserialiser(AFormateur, AFormat);
    FMessage = AFormateur->ReadString();
}

// --- EResultat ---

EResultat::EResultat(const TPtr<IResultat> &AResultat)
    : EExceptionSerialisable(AResultat ? AResultat->GetMessage() : QString()),
      FResultat(AResultat) {}

EResultat::EResultat(const QString &AMessage) : EExceptionSerialisable(AMessage) {}

EResultat::~EResultat() = default;

bool EResultat::TrouverInterface(const TGUID &AIID, void **AObj) {
    if (AIID == IExceptionAvecResultat::IID) {
        *AObj = static_cast<IExceptionAvecResultat *>(this);
        return true;
    }
    return EExceptionSerialisable::TrouverInterface(AIID, AObj);
}

void EResultat::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteObject(FResultat.get(), AFormat);
}

void EResultat::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    FResultat = Interroger<IResultat>(AFormateur->ReadObject(AFormat));
    if (FResultat) SetMessage(FResultat->GetMessage());
}

void DeclarerResultats() {
    TracerModule(QStringLiteral("Initialisation du module Resultat."));
    EResultat::DeclarerMetaInfoClasse();
    EResultatAnnulation::DeclarerMetaInfoClasse();
    TResultat::DeclarerMetaInfoClasse();
    TResultatAvecTitre::DeclarerMetaInfoClasse();
    TErreur_::DeclarerMetaInfoClasse();
    TErreur::DeclarerMetaInfoClasse();
    TErreurAnnulation::DeclarerMetaInfoClasse();
    EExceptionVerrouillageFichier::DeclarerMetaInfoClasse();
    EExceptionArretServeurNecessaire::DeclarerMetaInfoClasse();
    EExceptionLectureFichier::DeclarerMetaInfoClasse();
}
