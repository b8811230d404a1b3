#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/services/InterfaceDecrite.h"

#include <cstring>

namespace {

// The holders of one call, one per parameter, freed from the last to the first.
class TConteneursAppel {
public:
    TConteneursAppel(const TInfoMethodeServiceInvocable *AMethode, bool ALiberer)
        : FMethode(AMethode), FLiberer(ALiberer) {
        try {
            for (int32_t i = 0; i < AMethode->NombreParametres(); ++i)
                FConteneurs.append(AMethode->GetInfoParametre(i)->CreerConteneur());
        } catch (...) {
            Liberer();
            throw;
        }
    }
    TConteneursAppel(const TConteneursAppel &) = delete;
    TConteneursAppel &operator=(const TConteneursAppel &) = delete;
    ~TConteneursAppel() { Liberer(); }

    TConteneurParametre *operator[](int32_t AIndice) const { return FConteneurs[AIndice]; }

private:
    void Liberer() {
        while (!FConteneurs.isEmpty()) {
            const auto i = int32_t(FConteneurs.size() - 1);
            FMethode->GetInfoParametre(i)->LibererConteneur(FConteneurs.takeLast(), FLiberer);
        }
    }

    const TInfoMethodeServiceInvocable *FMethode;
    QList<TConteneurParametre *> FConteneurs;
    bool FLiberer;
};

TObjetPossede<TBinaryFormatter> Ecrivain(const TPtr<IInterface> &AContexte) {
    auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
    f->SetContexte(AContexte);
    return f;
}

TObjetPossede<TBinaryFormatter> Lecteur(const QByteArray &AOctets,
                                        const TPtr<IInterface> &AContexte) {
    auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, AOctets);
    f->SetContexte(AContexte);
    return f;
}

QByteArray Octets(TBinaryFormatter *AFormateur) {
    return static_cast<TMemoryStream *>(AFormateur->TCustomFormateur::GetStream())->Octets();
}

} // namespace

// --- TConcentrateurServiceInvocable ---

TConcentrateurServiceInvocable::TConcentrateurServiceInvocable(
    TProxyGeneriqueServiceInvocable *AProxy)
    : TConcentrateurDInterface(false), FProxy(AProxy) {}

int32_t TConcentrateurServiceInvocable::Invoquer(int32_t AMethode, TTrameAppel ATrame) {
    if (const int32_t r = TConcentrateurDInterface::Invoquer(AMethode, ATrame)) return r;
    FProxy->Transmettre(AMethode, ATrame);
    return Description()->GetMethode(AMethode)->TaillePile;
}

// --- TProxyGeneriqueServiceInvocable ---

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(bool AAutoLiberer)
    : TProxyServiceInvocable(AAutoLiberer), FFormat(TFSTout::ClassType()) {}

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(
    const TPtr<IInfoServiceInvocable> &ADescription, uint32_t ATypesClients,
    bool AAsynchronePossible, TClass AFormat)
    : TProxyServiceInvocable(ADescription->GetGuid(), ATypesClients, AAsynchronePossible),
      FFormat(AFormat ? AFormat : TFSTout::ClassType()) {
    Lier(ADescription);
}

void TProxyGeneriqueServiceInvocable::Lier(const TPtr<IInfoServiceInvocable> &ADescription) {
    // The hub is part of this proxy: its references count here and its interfaces are the
    // proxy's. A description read again replaces the one bound.
    if (FConcentrateur) std::exchange(FConcentrateur, nullptr)->Free();
    FConcentrateur =
        CreerConcentrateurAgrege<TConcentrateurServiceInvocable>(this, ADescription, true);
    FDescription = ADescription;
}

void TProxyGeneriqueServiceInvocable::Destroy() {
    if (FConcentrateur) std::exchange(FConcentrateur, nullptr)->Free();
    FDescription = nullptr;
    TProxyServiceInvocable::Destroy();
}

bool TProxyGeneriqueServiceInvocable::TrouverInterface(const TGUID &AIID, void **AObj) {
    if (TrouverDansListe<TProxyGeneriqueServiceInvocable, IAvecInfoServiceInvocable>(this, AIID,
                                                                                     AObj) ||
        TProxyServiceInvocable::TrouverInterface(AIID, AObj))
        return true;
    if (!FConcentrateur || !(AIID == FDescription->GetGuid())) return false;
    const TPtr<IInterface> i = FConcentrateur->GetInterfaceDynamique();
    i->_AddRef();
    *AObj = i.get();
    return true;
}

bool TProxyGeneriqueServiceInvocable::SansParametreSortant() {
    return !FDescription || FDescription->SansParametreSortant(true);
}

void TProxyGeneriqueServiceInvocable::Transmettre(int32_t AMethode, TTrameAppel ATrame) {
    const TInfoMethodeServiceInvocable *m = FDescription->GetMethode(AMethode);
    const TConteneursAppel conteneurs(m, false);
    const TPtr<IInvocateurService> canal = GetInvocateurService();
    const TPtr<IInterface> contexte =
        canal ? canal->GetContexteSerialisation() : TPtr<IInterface>();
    QByteArray requete;
    {
        const auto f = Ecrivain(contexte);
        for (int32_t i = 0; i < m->NombreParametres(); ++i) {
            const TInfoParametreServiceInvocable *p = m->GetInfoParametre(i);
            if (!(p->Modes & mpEntrant)) continue;
            p->PreparerEntree(ATrame, conteneurs[i]);
            p->CopierValeur(p->AdresseValeur(ATrame), conteneurs[i]->FAdresseValeur, false);
            p->EcrireValeur(conteneurs[i], f.get(), FFormat, false);
        }
        requete = Octets(f.get());
    }
    const QByteArray reponse = Appeler(AMethode, requete, uint32_t(m->AutorisationsSpeciales));
    const auto f = Lecteur(reponse, contexte);
    for (int32_t i = m->NombreParametres() - 1; i >= 0; --i) {
        const TInfoParametreServiceInvocable *p = m->GetInfoParametre(i);
        if (!(p->Modes & mpSortant)) continue;
        p->LireValeur(conteneurs[i], f.get(), FFormat, p->EstEntreeSortie());
        p->CopierValeur(conteneurs[i]->FAdresseValeur, p->AdresseValeur(ATrame), false);
        p->TerminerSortie(ATrame, conteneurs[i]);
    }
}

QByteArray TProxyGeneriqueServiceInvocable::Invoquer(int32_t AIndiceMethode,
                                                     const TPtr<IInterface> &AContexteSerialisation,
                                                     const QByteArray &AParametres) {
    const TInfoMethodeServiceInvocable *m =
        MethodeServiceVerifiee(FDescription.get(), AIndiceMethode);
    TPtr<IInterface> cible;
    const TPtr<IInterface> service = GetService();
    if (!FConcentrateur || !service ||
        service->QueryInterface(FDescription->GetGuid(), cible.AdresseSortie()) != S_OK)
        LeverInterfaceNonSupportee();

    DetailInterfaceDecrite::TTrameLocale locale(m->TaillePile + TailleEnteteTrame);
    const TTrameAppel trame = locale.Donnees();
    const TConteneursAppel conteneurs(m, true);
    {
        const auto f = Lecteur(AParametres, AContexteSerialisation);
        for (int32_t i = 0; i < m->NombreParametres(); ++i) {
            const TInfoParametreServiceInvocable *p = m->GetInfoParametre(i);
            const bool entrant = p->Modes & mpEntrant;
            if (entrant) p->LireValeur(conteneurs[i], f.get(), FFormat, false);
            // Outputs passed by reference are written into their holders too.
            if (p->EstParReference())
                p->EcrireAdresseValeur(trame, conteneurs[i]->FAdresseValeur);
            else if (entrant)
                std::memcpy(p->AdresseValeur(trame), conteneurs[i]->FAdresseValeur,
                            size_t(p->TailleValeur()));
        }
    }
    FConcentrateur->TransmettreAppel(cible.get(), AIndiceMethode, trame);
    if (m->ResultatDansRegistre())
        std::memcpy(conteneurs[0]->FAdresseValeur, trame,
                    size_t(m->GetInfoParametre(0)->TailleValeur()));
    const auto f = Ecrivain(AContexteSerialisation);
    for (int32_t i = m->NombreParametres() - 1; i >= 0; --i) {
        const TInfoParametreServiceInvocable *p = m->GetInfoParametre(i);
        if (p->Modes & mpSortant)
            p->EcrireValeur(conteneurs[i], f.get(), FFormat, p->EstEntreeSortie());
    }
    return Octets(f.get());
}

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TProxyServiceInvocable::Serialiser(AFormateur, AFormat);
    TCustomFormatSerialisation::Serialiser(AFormat, FDescription.get(), AFormateur);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TProxyServiceInvocable::Deserialiser(AFormateur, AFormat);
    const TPtr<TInfoServiceInvocable> description = Creer<TInfoServiceInvocable>();
    TCustomFormatSerialisation::Deserialiser(AFormat, description->CommeInterface(), AFormateur);
    if (!(description->Guid == GetGuidService())) throw Exception(MessageErreurLectureFlux());
    FFormat = AFormat;
    // A proxy of an interface this program does not declare can be kept and handed on,
    // not called.
    if (DeclarationInterfaceDecrite(description->Guid))
        Lier(TPtr<IInfoServiceInvocable>(description.get()));
    else
        FDescription = TPtr<IInfoServiceInvocable>(description.get());
}
