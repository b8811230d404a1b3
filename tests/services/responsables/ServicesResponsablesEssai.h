/*
 * Builds the services around the deletion of a guardian so that a test can follow the cascade and
 * break it at a chosen step. Thin subclasses write a step name in a shared journal and then hand
 * over to the real service, while the fakes write theirs and delete rows directly. The journal can
 * throw as a step is written, before that step has touched the base. TServicesResponsablesEssai
 * registers them all in one proxy list, attaches the list to the base, gives out the interfaces
 * that tests call and undoes this in its destructor.
 */
#pragma once

// The guardian, credential and contact-details services over a test base, with every service
// the deletion calls either real and logged or faked: each writes its step's name in
// Journal, so that a test reads the order of the cascade. The steps whose own services are
// not in the product yet (council convocations, messages, the meetings' detaching) delete the
// rows themselves.

#include "services/classes/ServiceRelationClasseResponsable.h"
#include "services/conseils/ServiceIndisponibiliteParticipantConseil.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/contrats/ServicesResponsables.h"
#include "services/etablissement/ServiceInfosConnexion.h"
#include "services/familles/ServiceRelationFamille.h"
#include "services/identifiants/ServiceIdSourceIdentifiant.h"
#include "services/rencontres/ServiceDisponibiliteRencontre.h"
#include "services/rencontres/ServiceRencontreDirect.h"
#include "services/responsables/ServiceAuthentifiant.h"
#include "services/responsables/ServiceCoordonnees.h"
#include "services/responsables/ServiceRelationEleveResponsable.h"
#include "services/responsables/ServiceResponsable.h"
#include "services/responsables/ServicesEnvoyes.h"
#include "services/socle/ProxyServiceLocal.h"

#include "school/BaseEcoleEssai.h"
#include "school/agenda/RelationRencontreResponsable.h"
#include "school/communication/Message.h"
#include "school/communication/PossessionMessage.h"
#include "school/communication/RelationEtiquettePossessionMessage.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/RelationFamille.h"
#include "school/synchro/IdSourceIdentifiant.h"
#include "school/tables/Codage.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <QStringList>

// The AOccurrence-th call of the step Echec refuses.
struct TJournalCascade {
    // In order of call, with repeats. A refused step is listed too, as the last one reached,
    // because it is added before the check.
    QStringList Etapes;
    QString Echec;
    // Counts from 1, over the calls of the step named in Echec alone.
    qsizetype Occurrence = 1;
    void Noter(const QString &AEtape) {
        Etapes.append(AEtape);
        // Equality makes the refusal happen once: with Occurrence at 2, the first call counts 1
        // and passes, the second counts 2 and throws, and a third counts 3 and passes again.
        // Clearing Etapes starts the count over.
        if (AEtape == Echec && Etapes.count(AEtape) == Occurrence)
            throw Exception(QStringLiteral("étape refusée : ") + AEtape);
    }
};

// Adds a journal to a real service S without changing what it does. Each subclass overrides the
// entry points to follow, and must call Noter before the inherited method: a refusal then leaves
// that step's work undone.
template <class S> class TJournalise : public S {
public:
    TJournalise(TListeProxiesServicesInvocables *AListe, TBaseXi *ABase) : S(AListe, ABase) {}
    // Set after construction by TServicesResponsablesEssai::Creer and not owned. While it is null,
    // steps go unrecorded and cannot be refused.
    TJournalCascade *Journal = nullptr;

protected:
    void Noter(const QString &AEtape) const {
        if (Journal) Journal->Noter(AEtape);
    }
};

class TRelationClasseResponsableJournalisee
    : public TJournalise<TServiceRelationClasseResponsable> {
public:
    using TJournalise::TJournalise;
    // One entry per call, whatever the number of rows in the array, so an empty array is written
    // down as well.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A,
                                     TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("classes"));
        return TServiceRelationClasseResponsable::SupprimerTableau(A, AOption);
    }
};

// Two entry points of one service are followed under different names, so a test can tell the
// removal of links from the change of their kinship.
class TRelationEleveResponsableJournalisee : public TJournalise<TServiceRelationEleveResponsable> {
public:
    using TJournalise::TJournalise;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A, bool ACAS,
                                     TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("élèves"));
        // The inherited method is named with its class: an unqualified call would come back to
        // this override and recurse without end.
        return TServiceRelationEleveResponsable::SupprimerTableau(A, ACAS, AOption);
    }
    TPtr<IResultat> ModifierLienParenteTableau(std::span<const uint32_t> A, uint32_t ALien,
                                               TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("liens de parenté"));
        return TServiceRelationEleveResponsable::ModifierLienParenteTableau(A, ALien, AOption);
    }
};

class TIndisponibiliteConseilJournalisee
    : public TJournalise<TServiceIndisponibiliteParticipantConseil> {
public:
    using TJournalise::TJournalise;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A,
                                     TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("indisponibilités conseil"));
        return TServiceIndisponibiliteParticipantConseil::SupprimerTableau(A, AOption);
    }
};

class TDisponibiliteRencontreJournalisee : public TJournalise<TServiceDisponibiliteRencontre> {
public:
    using TJournalise::TJournalise;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A,
                                     TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("disponibilités rencontre"));
        return TServiceDisponibiliteRencontre::SupprimerTableau(A, AOption);
    }
};

class TInfosConnexionJournalisee : public TJournalise<TServiceInfosConnexion> {
public:
    using TJournalise::TJournalise;
    // Takes one number at a time, so a cascade that deletes several rows writes the step several
    // times; Occurrence then picks which of them fails.
    void Supprimer(uint32_t A) override {
        Noter(QStringLiteral("connexion"));
        TServiceInfosConnexion::Supprimer(A);
    }
};

class TCoordonneesJournalisees : public TJournalise<TServiceCoordonnees> {
public:
    using TJournalise::TJournalise;
    void Supprimer(uint32_t A) override {
        Noter(QStringLiteral("coordonnées"));
        TServiceCoordonnees::Supprimer(A);
    }
};

class TIdSourceIdentifiantJournalise : public TJournalise<TServiceIdSourceIdentifiant> {
public:
    using TJournalise::TJournalise;
    // The name written here is the key a test gives in Echec or looks for in Etapes. The
    // comparison is exact, accents and case included.
    void Supprimer(uint32_t A) override {
        Noter(QStringLiteral("identifiants"));
        TServiceIdSourceIdentifiant::Supprimer(A);
    }
};

class TRelationFamilleJournalisee : public TJournalise<TServiceRelationFamille> {
public:
    using TJournalise::TJournalise;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A,
                                     TypeOptionOperationTableau AOption) override {
        Noter(QStringLiteral("familles"));
        return TServiceRelationFamille::SupprimerTableau(A, AOption);
    }
};

class TAuthentifiantJournalise : public TJournalise<TServiceAuthentifiant> {
public:
    using TJournalise::TJournalise;
    void Supprimer(uint32_t A) override {
        Noter(QStringLiteral("authentifiant"));
        TServiceAuthentifiant::Supprimer(A);
    }
};

class TLettreEnvoyeeJournalisee : public TJournalise<TServiceLettreEnvoyee> {
public:
    using TJournalise::TJournalise;
    // Letters and text messages have the same entry point but separate step names, so their order
    // relative to each other can be read. The kind goes along with the number, because a number
    // alone does not say which sort of person is meant.
    void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenre, uint32_t A) override {
        Noter(QStringLiteral("lettres"));
        TServiceLettreEnvoyee::GererSuppressionCibleOuDestinataire(AGenre, A);
    }
};

class TSMSEnvoyeJournalise : public TJournalise<TServiceSMSEnvoye> {
public:
    using TJournalise::TJournalise;
    void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenre, uint32_t A) override {
        Noter(QStringLiteral("sms"));
        TServiceSMSEnvoye::GererSuppressionCibleOuDestinataire(AGenre, A);
    }
};

// Detaches the guardian from each meeting, which the meeting generation will do.
class TRencontreDirectJournalisee : public TJournalise<TServiceRencontreDirect> {
public:
    using TJournalise::TJournalise;
    // Unlike the other subclasses, this one does not call the inherited method: it removes only
    // the link rows, leaves the meetings themselves in place and ignores the option.
    TPtr<IResultat> SupprimerOuDetacherResponsableTableau(std::span<const uint32_t> ARencontres,
                                                          uint32_t AResponsable,
                                                          TypeOptionOperationTableau) override {
        Noter(QStringLiteral("rencontres"));
        auto &liens = *this->BaseViVur()->XiRelationRencontreResponsable;
        // A zero relation number means that the guardian is not on this meeting, which is then
        // skipped. Links are deleted one by one, each looked up just before.
        for (const uint32_t r : ARencontres)
            if (const uint32_t l = liens.NumeroRelation(r, AResponsable))
                liens.Supprimer(TCardinalDynArray{l});
        return nullptr;
    }
};

// The base of the fakes below: one local proxy of the interface.
class TFauxCascade : public TServiceDizudo {
public:
    using TServiceDizudo::TServiceDizudo;
    // Has the same name and type as in TJournalise, so the Creer helper can set it on fakes and on
    // real services alike.
    TJournalCascade *Journal = nullptr;

protected:
    void Noter(const QString &AEtape) const {
        if (Journal) Journal->Noter(AEtape);
    }
    // Works on any table whose Supprimer takes an array of numbers; the span is copied because it
    // is only a view of the caller's numbers.
    template <class X> void SupprimerLignes(X &ATable, std::span<const uint32_t> ANumeros) {
        ATable.Supprimer(TCardinalDynArray(ANumeros.begin(), ANumeros.end()));
    }
};

class TFauxConvocationConseil : public TFauxCascade, public IServiceConvocationConseil {
    TAV_INTERFACES(TFauxConvocationConseil, TFauxCascade, IServiceConvocationConseil)
public:
    using TFauxCascade::TFauxCascade;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A,
                                     TypeOptionOperationTableau) override {
        Noter(QStringLiteral("convocations"));
        SupprimerLignes(*BaseViVur()->XiConvocationConseil, A);
        // A null result: the fake reports no failures by element, and a refusal from the journal
        // leaves as an exception.
        return nullptr;
    }

protected:
    // Without this proxy the list would have nothing to give for the interface, since the fake
    // stands alone and inherits no real service's registration.
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceConvocationConseil::IID));
    }
};

// Deletes each message with its copies and the labels put on them, as the message service
// will do.
class TFauxMessage : public TFauxCascade, public IServiceMessage {
    TAV_INTERFACES(TFauxMessage, TFauxCascade, IServiceMessage)
public:
    using TFauxCascade::TFauxCascade;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A,
                                     TypeOptionOperationTableau) override {
        // Written once for the whole array, before the first message is touched, so a refusal here
        // leaves all of them in place.
        Noter(QStringLiteral("messages"));
        TBaseViVur &b = *BaseViVur();
        for (const uint32_t m : A) {
            // The numbers of the copies are read first, as they are needed twice: to find the
            // labels, then to delete the copies. Rows go from the most dependent to the least,
            // labels, copies, then the message, so no row is left pointing to a deleted one.
            const TCardinalDynArray copies = b.XiPossessionMessage->PossessionsDuMessage(m);
            for (const uint32_t c : copies)
                b.XiRelationEtiquettePossessionMessage->Supprimer(
                    b.XiRelationEtiquettePossessionMessage->RelationsDeLaPossession(c));
            b.XiPossessionMessage->Supprimer(copies);
            b.XiMessage->Supprimer(TCardinalDynArray{m});
        }
        return nullptr;
    }

protected:
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceMessage::IID));
    }
};

// Gives its words in turn, from the start again once they are spent: the draws of logins,
// passwords and identifiers become known values.
class TSourceAleatoireSuite : public ISourceAleatoire {
public:
    // The list must not be empty, since each draw takes a remainder by its size.
    explicit TSourceAleatoireSuite(QList<uint32_t> AMots) : FMots(std::move(AMots)) {}
    // The index is the count before this draw: with the words 3 and 7, successive calls give 3, 7,
    // 3, 7.
    uint32_t Mot32() override { return FMots[FTires++ % FMots.size()]; }
    qsizetype Tires() const { return FTires; }

private:
    QList<uint32_t> FMots;
    // Never brought back to zero when the words start again, so Tires gives the total number of
    // draws and a test can check how many were used.
    qsizetype FTires = 0;
};

// A login or password in clear, empty for an empty one.
inline QString ClairEssai(const TypeValeurChiffree &AValeur) {
    // An empty value is answered without calling the decryption.
    return AValeur.FValeurChiffree.isEmpty() ? QString() : AValeur.ValeurEnClair();
}

// Has to live no longer than the base it is given, which it holds by reference and detaches at the
// end. Tests set Journal.Echec before the deletion and read Journal.Etapes after it.
struct TServicesResponsablesEssai {
    TBaseEcoleEssai &Base;
    TListeProxiesServicesInvocables Liste;
    // Every followed service keeps the address of this member, so it must stay put and outlive
    // them; the destructor empties the list while the journal still exists.
    TJournalCascade Journal;
    TPtr<IServiceResponsable> Responsables;
    TPtr<IServiceAuthentifiant> Authentifiants;
    TPtr<IServiceCoordonnees> Coordonnees;
    TPtr<IServiceRelationEleveResponsable> Liens;

    // With AAvecMessages false no message service is registered, which lets a test see how the
    // cascade behaves without one.
    explicit TServicesResponsablesEssai(TBaseEcoleEssai &ABase, bool AAvecMessages = true)
        : Base(ABase) {
        // Attached before the services are made, so the base already has its list when their
        // constructors run. The guardian service that follows is created without a journal: it
        // drives the cascade and is not one of its steps.
        Base.SetListeProxies(&Liste);
        ::Creer<TServiceResponsable>(&Liste, &Base);
        Creer<TAuthentifiantJournalise>();
        Creer<TCoordonneesJournalisees>();
        Creer<TRelationClasseResponsableJournalisee>();
        Creer<TIndisponibiliteConseilJournalisee>();
        Creer<TDisponibiliteRencontreJournalisee>();
        Creer<TInfosConnexionJournalisee>();
        Creer<TRencontreDirectJournalisee>();
        Creer<TRelationEleveResponsableJournalisee>();
        Creer<TRelationFamilleJournalisee>();
        Creer<TFauxConvocationConseil>();
        Creer<TIdSourceIdentifiantJournalise>();
        if (AAvecMessages) Creer<TFauxMessage>();
        Creer<TLettreEnvoyeeJournalisee>();
        Creer<TSMSEnvoyeJournalise>();
        // Asked for once everything is registered, and through the interfaces, so tests call the
        // services by the same way as the rest of the program.
        Responsables = Liste.GetService<IServiceResponsable>();
        Authentifiants = Liste.GetService<IServiceAuthentifiant>();
        Coordonnees = Liste.GetService<IServiceCoordonnees>();
        Liens = Liste.GetService<IServiceRelationEleveResponsable>();
    }
    ~TServicesResponsablesEssai() {
        // The interfaces are released before the list is emptied, so that none of them is still
        // held here when its service goes.
        Responsables.reset();
        Authentifiants.reset();
        Coordonnees.reset();
        Liens.reset();
        Liste.Vider();
        // The base outlives this object and would otherwise keep a pointer to a destroyed list.
        Base.SetListeProxies(nullptr);
    }
    // A copy would share services tied to the first object's list and journal, and its destructor
    // would detach the base while the first was still in use.
    TServicesResponsablesEssai(const TServicesResponsablesEssai &) = delete;
    TServicesResponsablesEssai &operator=(const TServicesResponsablesEssai &) = delete;

private:
    // Hides the global Creer inside this class, hence the leading colons wherever the global one
    // is meant. The journal is set once the constructor has finished, so S needs a public Journal
    // member.
    template <class S> void Creer() { ::Creer<S>(&Liste, &Base)->Journal = &Journal; }
};
