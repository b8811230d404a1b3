/*
 * Carries a group between the base, this container's fields and its XML element, and compares two
 * such containers. The fields are the meeting point: a read fills them from one side and a write
 * sends them to the other. Component numbers change at each crossing, since the list holds
 * container ids while the base and a document read in have their own numbers. Writing a group into
 * a base therefore needs its components written there first.
 */
#include "services/infobase/ConteneurGroupe.h"

#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/contrats/ServicesGroupesEtConseils.h"
#include "services/infobase/AttributsInfoBase.h"
#include "services/infobase/WinInfoAbstraite.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Groupe.h"
#include "school/cours/RelationGroupeComposante.h"

#include "data/base/ServicesBase.h"

#include <typeinfo>

using namespace Qt::StringLiterals;

void TConteneurGroupe::LectureBase(TBaseXi &ABase, uint32_t ANumero) {
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    const TypeGroupe g = b.XiGroupe->GetExistant(ANumero);
    FNom = g.NomTav;
    FEffectif = g.Effectif;
    FGenere = g.CreeParRepartition;
    FNiveau = g.NumeroNiveau;
    FListeRess.Clear();
    for (const TypeGenreRessourceEtNumero &c :
         b.XiRelationGroupeComposante->ComposantesDuGroupe(ANumero).GetItems()) {
        // An answer of 0 means the component has no container, and the test keeps it out of the
        // list. A group of three components, one of them answered 0, is thus read with two.
        const uint32_t id = NumeroEquivalentBase(NomGenreRessource(c.Genre), c.Numero, 0);
        if (id != 0) FListeRess.Add({c.Genre, id});
    }
}

uint32_t TConteneurGroupe::EcritureBase(TBaseXi &ABase, uint32_t, const QString &APrefixe) {
    // Cleared first, so that a creation that throws does not leave the number of an earlier
    // writing in place.
    FRes = 0;
    TBaseViVur &b = BaseEcoleConteneur(ABase);
    const TPtr<IServiceGroupe> groupes = DonnerService<IServiceGroupe>(b);
    uint32_t n = 0;
    // The flag comes from LectureBase alone. A group read from a document has it false and takes
    // the plain creation.
    if (FGenere)
        groupes->CreerParRepartition(APrefixe + FNom, n);
    else
        groupes->Creer(APrefixe + FNom, true, false, n);
    // Must be set before the loop, which attaches each component to this number.
    FRes = n;
    const TPtr<IServiceGestionGroupe> gestion = DonnerService<IServiceGestionGroupe>(b);
    for (const TypeGenreRessourceEtNumero &c : FListeRess.GetItems())
        gestion->AjouterUneComposanteAuGroupe(
            TypeDateEffet::MakeAnnuelAction, TypeDateEffet::MakeAnnuel, FRes,
            NumeroEcritDansBase(NomGenreRessource(c.Genre), c.Numero, 0), c.Genre, false, true);
    // Neither creation call takes the headcount or the level, so both are set on the new number.
    // After a document reading both are 0.
    groupes->ModifierEffectif(FRes, FEffectif);
    groupes->ModifierNiveau(FRes, FNiveau);
    return FRes;
}

uint32_t TConteneurGroupe::LectureEcritureXML(bool AEcriture, const TPtr<IElementXml> &AElement) {
    // A copy, so that reading can answer the document's id while FNum keeps the container's own.
    uint32_t id = FNum;
    LectureEcritureCardinal(AEcriture, u"id"_s, AElement, id, 0, true);
    LectureEcritureString(AEcriture, u"nom"_s, AElement, FNom,
                          NomParDefautConteneur(NomNoeudXML(), id), false);
    if (AEcriture) {
        for (const TypeGenreRessourceEtNumero &c : FListeRess.GetItems()) {
            TPtr<IElementXml> e;
            NoeudFils(e, true, true, NomGenreRessource(c.Genre), AElement);
            e->setAttribute(u"ref"_s, QString::number(c.Numero));
        }
        return id;
    }
    // The element has no attribute for these three, so they are reset rather than left from an
    // earlier reading.
    FGenere = false;
    FEffectif = 0;
    FNiveau = 0;
    FListeRess.Clear();
    for (const TPtr<IElementXml> &e : ElementsFils(AElement)) {
        const QString nom = e->nodeName();
        if (!EstRessourceAvecGenre(nom)) continue;
        FListeRess.Add({GenreRessourceDepuisNom(nom),
                        NumeroEquivalentXML(nom, LireCardinalRequis(e, u"ref"_s))});
    }
    return id;
}

bool TConteneurGroupe::CompareInfo(TConteneur &AAutre) {
    if (typeid(AAutre) != typeid(TConteneurGroupe)) return false;
    auto &o = static_cast<TConteneurGroupe &>(AAutre);
    if (o.FEffectif != FEffectif || o.FNom != FNom) return false;
    for (const TypeGenreRessourceEtNumero &c : o.FListeRess.GetItems()) {
        // The other group's ids belong to its own side and must be translated before the search:
        // its component 7, equivalent to 3 here, is looked up as 3. A missing component adds a
        // line but the answer stays true.
        const uint32_t propre = NumeroEquivalentComparaison(NomGenreRessource(c.Genre), c.Numero);
        if (!FListeRess.Contains({c.Genre, propre}))
            Correspondant()->AjouterErreur(NomNoeudXML(), FNum, u"Ressource Manquante"_s);
    }
    return true;
}
