#pragma once

#include "services/contrats/ServiceEleveGEPDirect.h"
#include "services/previsionnel/TableauTransactionnel.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"
#include "services/socle/ServiceDizudo.h"

#include "school/base/BaseViVur.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <span>

// The labelled reference lists (kinship links, professions, situations, pupil statuses,
// previous schools) share one shape: a long label, a short label and the national code.
// Their services differ by their creation's fields, by the rows their deletion clears first
// and, for the pupil statuses, by the table's own modification test run before a setter.
// I is the list's interface, R its record, FTable its table in the base.
template <class I, class R, class X, X *TBaseViVur::*FTable, bool AVerifierModifiable = false>
class TServiceNomenclatureLibellee : public TServiceDizudo, public I {
    TAV_COMPTAGE(TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(R &ARecord, uint32_t &ANumeroCree) override {
        ANumeroCree = 0;
        ANumeroCree = Table().Creer(ARecord);
    }
    void ModifierLibelleLong(uint32_t ANumero, const QString &ALibelleLong) override {
        Changer(ANumero, &R::LibelleLong, ALibelleLong);
    }
    void ModifierLibelleCourt(uint32_t ANumero, const QString &ALibelleCourt) override {
        Changer(ANumero, &R::LibelleCourt, ALibelleCourt);
    }
    void ModifierCodeSconet(uint32_t ANumero, const QString &ACodeSconet) override {
        Changer(ANumero, &R::CodeSconet, ACodeSconet);
    }

protected:
    X &Table() const { return *(this->BaseViVur()->*FTable); }

    // A row from the table's defaults with the labels given; the others stay empty.
    uint32_t CreerLibelles(const QString &ALibelleLong, const QString &ALibelleCourt = {},
                           const QString &ACodeSconet = {}) {
        R r = Table().Defaut();
        r.LibelleLong = ALibelleLong;
        r.LibelleCourt = ALibelleCourt;
        r.CodeSconet = ACodeSconet;
        return Table().Creer(r);
    }

    // The generic proxy: the whole record (ARecord) and every number (ANumero, ANumeroCree,
    // the elements of the arrays ATableaux of SupprimerTableau) as rows of the list's table.
    void PublierNomenclature(const char *ARecord, const char *ANumero,
                             std::initializer_list<const char *> ATableaux = {}) {
        TXiClientServeur_ *table = &Table();
        const auto info = InfoServiceInvocableAuto<I>();
        info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
            ->AffecterSerialisateurParametre(QString::fromLatin1(ARecord),
                                             ::Creer<TSerialisateurParametreArticle>(table));
        LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", table);
        LierNumerosArticle(
            *info,
            {"ModifierLibelleLong", "ModifierLibelleCourt", "ModifierCodeSconet", "Supprimer"},
            ANumero, table);
        for (const char *t : ATableaux) LierNumerosArticle(*info, {"SupprimerTableau"}, t, table);
        this->AjouterProxy(
            ::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    }

    // The array deletion of the lists that have one: a transaction around the whole array
    // under OOT_AnnulerSiErreur only, each success counted.
    TPtr<IResultat> SupprimerEnTransaction(std::span<const uint32_t> ATableau,
                                           TypeOptionOperationTableau AOption) {
        return SurTableauTransactionnel(*this->BaseXi(), AOption, [&] {
            return ParcourirTableau([this](uint32_t ANumero) { this->Supprimer(ANumero); },
                                    ATableau, AOption,
                                    CreerResultatSuppressionTableauPartielle(false), &Table());
        });
    }

    // Each imported pupil given, read, changed by AChanger and written whole through the
    // imported pupils' service, one by one; no service is asked for when there is none.
    template <class F> void ReecrireElevesGEP(const TCardinalDynArray &AEleves, F AChanger) {
        if (AEleves.isEmpty()) return;
        TBaseViVur &base = *this->BaseViVur();
        const TPtr<IServiceEleveGEPDirect> service = DonnerService<IServiceEleveGEPDirect>(base);
        for (const uint32_t e : AEleves) {
            TypeEleveGEP eleve = base.XiEleveGEP->GetExistant(e);
            AChanger(eleve);
            service->ModifierSurModele(e, eleve);
        }
    }

private:
    void Changer(uint32_t ANumero, QString R::*AChamp, const QString &AValeur) {
        if constexpr (AVerifierModifiable) VerifierArticleModifiable(&Table(), ANumero);
        ModifierArticle(Table(), ANumero, [&](R &ALigne) { ALigne.*AChamp = AValeur; });
    }
};
