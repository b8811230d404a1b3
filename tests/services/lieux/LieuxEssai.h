#pragma once

// The services that the place lists' deletions call, over the tables: each names itself in
// a journal after its change, and the one the journal names refuses.

#include "services/contrats/ServicesLieux.h"
#include "services/nomenclatures/NomenclaturesEssai.h"
#include "services/responsables/ServiceCoordonnees.h"
#include "services/responsables/ServiceResponsableGEP.h"

#include "verify/contrats/ServiceProfesseur.h"

#include "school/BaseEcoleEssai.h"
#include "school/eleves/CoordonneesMemoire.h"
#include "school/eleves/EleveGEP.h"
#include "school/familles/ResponsableGEP.h"
#include "school/lieux/Coordonnees.h"
#include "school/professeurs/Professeur.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <span>

using namespace Qt::StringLiterals;

namespace lieux_essai {

// Each service the deletion goes through names itself in the journal, which makes the one
// named refuse after its change.
class TCoordonneesJournalisees : public TServiceCoordonnees {
public:
    using TServiceCoordonnees::TServiceCoordonnees;
    // Not owned, and null until InstallerServicesJournalises sets it. The overrides use it without
    // a test, so an instance created by other means needs its journal before the first call.
    TJournalEleves *Journal = nullptr;
    TPtr<IResultat> ModifierNumeroVilleTableau(std::span<const uint32_t> A, uint32_t AVille,
                                               TypeOptionOperationTableau AOption) override {
        // The real change comes first, so it is already in the table when the journal refuses.
        // Noting the name first would make the refusal happen with nothing to undo. The city and
        // country versions note the same name, so the journal alone does not tell them apart.
        TPtr<IResultat> r = TServiceCoordonnees::ModifierNumeroVilleTableau(A, AVille, AOption);
        Journal->Noter(u"coordonnées"_s);
        return r;
    }
    TPtr<IResultat> ModifierNumeroPaysTableau(std::span<const uint32_t> A, uint32_t APays,
                                              TypeOptionOperationTableau AOption) override {
        TPtr<IResultat> r = TServiceCoordonnees::ModifierNumeroPaysTableau(A, APays, AOption);
        Journal->Noter(u"coordonnées"_s);
        return r;
    }
};

class TResponsablesGEPJournalises : public TServiceResponsableGEP {
public:
    using TServiceResponsableGEP::TServiceResponsableGEP;
    TJournalEleves *Journal = nullptr;
    void ModifierVille(uint32_t A, uint32_t AVille) override {
        // Same order as for the contact details: the change first, then the entry. With no result
        // to return, this method leaves a refusal entirely to the journal.
        TServiceResponsableGEP::ModifierVille(A, AVille);
        Journal->Noter(u"responsable importé"_s);
    }
    void ModifierPays(uint32_t A, uint32_t APays) override {
        TServiceResponsableGEP::ModifierPays(A, APays);
        Journal->Noter(u"responsable importé"_s);
    }
};

TAV_FAUX_SERVICE(TFauxCoordonneesMemoireBase, IServiceCoordonneesMemoire)
class TFauxCoordonneesMemoire : public TFauxCoordonneesMemoireBase {
    TAV_CLASSE(TFauxCoordonneesMemoire, TFauxCoordonneesMemoireBase)
public:
    using TFauxCoordonneesMemoireBase::TFauxCoordonneesMemoireBase;
    TJournalEleves *Journal = nullptr;
    TPtr<IResultat> ModifierVilleTableauMemoire(std::span<const uint32_t> A, uint32_t AVille,
                                                TypeOptionOperationTableau) override {
        // Each staged row is changed directly, and the option is ignored. An empty list of numbers
        // changes nothing but still leaves a journal entry, and the caller gets a null result.
        for (const uint32_t n : A)
            ModifierArticle(*BaseViVur()->XiCoordonneesMemoire, n,
                            [&](TypeCoordonnees &C) { C.NumeroVille = AVille; });
        Journal->Noter(u"mémoire"_s);
        return nullptr;
    }
    TPtr<IResultat> ModifierPaysTableauMemoire(std::span<const uint32_t> A, uint32_t APays,
                                               TypeOptionOperationTableau) override {
        for (const uint32_t n : A)
            ModifierArticle(*BaseViVur()->XiCoordonneesMemoire, n,
                            [&](TypeCoordonnees &C) { C.NumeroPays = APays; });
        Journal->Noter(u"mémoire"_s);
        return nullptr;
    }
};

TAV_FAUX_SERVICE(TFauxProfesseursBase, IServiceProfesseur)
class TFauxProfesseurs : public TFauxProfesseursBase {
    TAV_CLASSE(TFauxProfesseurs, TFauxProfesseursBase)
public:
    using TFauxProfesseursBase::TFauxProfesseursBase;
    TJournalEleves *Journal = nullptr;
    TPtr<IResultat> ModifierVilleNaissanceTableau(std::span<const uint32_t> A, uint32_t AVille,
                                                  TypeOptionOperationTableau) override {
        // The city of birth is a field of the teacher's own row, so the numbers received lead
        // straight to the rows to change.
        for (const uint32_t n : A)
            ModifierArticle(*BaseViVur()->XiProfesseur, n,
                            [&](TypeProfesseur &P) { P.NumeroVilleNaissance = AVille; });
        Journal->Noter(u"professeur"_s);
        return nullptr;
    }
    // The teachers' contact details, through the contact-details table.
    TPtr<IResultat> ModifierPaysTableau(std::span<const uint32_t> A, uint32_t APays,
                                        TypeOptionOperationTableau) override {
        // The numbers are those of teachers, not of contact details, so each teacher's row is read
        // first to find its NumeroCoordonnees. Using n directly on XiCoordonnees would change some
        // other row.
        for (const uint32_t n : A)
            ModifierArticle(*BaseViVur()->XiCoordonnees,
                            BaseViVur()->XiProfesseur->GetExistant(n).NumeroCoordonnees,
                            [&](TypeCoordonnees &C) { C.NumeroPays = APays; });
        Journal->Noter(u"professeur"_s);
        return nullptr;
    }
};

// The row's copy changed by F, written back straight to the table.
template <class X, class F> void Changer(X &ATable, uint32_t ANumero, F AChanger) {
    // Since auto makes a copy, AChanger has to take its argument by reference, or the edit is lost
    // before Modifier writes the row. No service is called, so the journal gets no entry.
    auto ligne = ATable.GetExistant(ANumero);
    AChanger(ligne);
    ATable.Modifier(ANumero, ligne);
}

// The rows that name a place, each made from its table's defaults and completed by F.
template <class F> uint32_t EleveGEPNaissance(TBaseEcoleEssai &ABase, F AChanger) {
    // AChanger receives only the birth details, so it can set a place there but cannot touch the
    // name or the other defaults. The result is the number of the new row.
    TypeEleveGEP g;
    ABase.XiEleveGEP->ValeursParDefautDe(g);
    g.Nom = u"Gilles"_s;
    AChanger(g.InfoNaissance);
    return ABase.XiEleveGEP->Creer(g);
}
template <class F> uint32_t ResponsableGEPAdresse(TBaseEcoleEssai &ABase, F AChanger) {
    // Here AChanger gets the whole row, after the defaults and the name are set, so it may replace
    // either of them.
    TypeResponsableGEP r;
    ABase.XiResponsableGEP->ValeursParDefautDe(r);
    r.Nom = u"Martin"_s;
    AChanger(r);
    return ABase.XiResponsableGEP->Creer(r);
}
// A copy of the contact-details row among the staged ones.
inline uint32_t CoordonneesMemoireDe(TBaseEcoleEssai &ABase, uint32_t ACoordonnees) {
    TypeCoordonnees m = ABase.XiCoordonnees->GetExistant(ACoordonnees);
    // The copied identifier belongs to the row in XiCoordonnees. It is cleared so that the staged
    // table creates a row of its own, whose number is returned and may differ from ACoordonnees.
    m.Ident = 0;
    return ABase.XiCoordonneesMemoire->Creer(m);
}

// Every journaled service above, and the pupils' and imported pupils' of the reference
// lists, into the list of the base.
inline void InstallerServicesJournalises(TListeProxiesServicesInvocables &AListe,
                                         TBaseEcoleEssai &ABase, TJournalEleves &AJournal) {
    ::Creer<TCoordonneesJournalisees>(&AListe, &ABase)->Journal = &AJournal;
    ::Creer<TResponsablesGEPJournalises>(&AListe, &ABase)->Journal = &AJournal;
    ::Creer<TFauxCoordonneesMemoire>(&AListe, &ABase)->Journal = &AJournal;
    ::Creer<TFauxProfesseurs>(&AListe, &ABase)->Journal = &AJournal;
    ::Creer<TFauxServiceEleve>(&AListe, &ABase)->Journal = &AJournal;
    ::Creer<TFauxServiceEleveGEP>(&AListe, &ABase)->Journal = &AJournal;
}

} // namespace lieux_essai
