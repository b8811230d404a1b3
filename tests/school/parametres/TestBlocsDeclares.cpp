#include "school/parametres/BlocsDeclares.h"

#include "school/parametres/ParametresImpression.h"
#include "school/parametres/ParametresLibelle.h"
#include "school/parametres/ParametresPrevisionnel.h"

using namespace Qt::StringLiterals;

namespace {

void RemplirPrevisionnel(TParametresPrevisionnel &B) {
    B.SetCalculParClassePrev(true);
    B.SetColsMasquees({ColServiceME});
    B.SetDateDerniereRecup(43000.25);
    B.SetAffecterServicesSansDiscipline(true);
    B.SetTenirCompteIndisposRepartition(true);
    B.SetValeurTotalDGH(512.5);
    B.SetValeurTotalHS(31.25);
    B.SetNombreElevesParClasseParDefaut(28);
    B.SetNombreElevesParGroupeParDefaut(14);
    B.SetValeurTotalIMP(3.5);
}

void RemplirImpression(TParametresImpression &B) {
    using enum TypeGenreImpressionService;
    B.SetImprimerMoyenneGenerale(true);
    B.SetAlarmeSurNombrePages(true);
    B.SetSeuilAlarmeNombrePages(250);
    B.SetOptionsImpressionServiceBulletin(Service, {OIS_AuMoinsUneNote});
    B.SetOptionsImpressionServiceBulletin(SousService, {OIS_MasquerAnnotation});
    B.SetOptionsImpressionServiceReleve(Service, {OIS_Tout, OIS_AuMoinsUneAnnoInapte});
    B.SetOptionsImpressionServiceReleve(SousService, {OIS_AuMoinsUneAppreciation});
}

void RemplirLibelle(TParametresLibelle &B) {
    B.SetLibelleSemaineA(u"Sem. A"_s);
    B.SetLibelleSemaineB(u"Sem. B"_s);
}

struct CasBloc {
    const char *Nom;
    void (*Verifier)();
};

template <class B, void (*Remplir)(B &), int64_t Octets, uint32_t... SansSetter> void Verifier() {
    VerifierBlocDeclare<B>(Remplir, Octets, {SansSetter...});
}

// Stream sizes in the binary form; strings count their four-byte length and their bytes.
const CasBloc cas[] = {
    {"Impression", &Verifier<TParametresImpression, RemplirImpression, 22, 5, 6>},
    {"Libelle", &Verifier<TParametresLibelle, RemplirLibelle, 2 * (4 + 6), 2, 3>},
    {"Previsionnel", &Verifier<TParametresPrevisionnel, RemplirPrevisionnel, 47, 10, 11>},
};

} // namespace

TEST(BlocsDeclares, FormeCommune) {
    for (const CasBloc &c : cas) {
        SCOPED_TRACE(c.Nom);
        c.Verifier();
    }
}
