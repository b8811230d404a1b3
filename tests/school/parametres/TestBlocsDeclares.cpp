#include "school/parametres/BlocsDeclares.h"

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

struct CasBloc {
    const char *Nom;
    void (*Verifier)();
};

template <class B, void (*Remplir)(B &), int64_t Octets, uint32_t... SansSetter>
void Verifier() {
    VerifierBlocDeclare<B>(Remplir, Octets, {SansSetter...});
}

// Stream sizes in the binary form; strings count their four-byte length and their bytes.
const CasBloc cas[] = {
    {"Previsionnel", &Verifier<TParametresPrevisionnel, RemplirPrevisionnel, 47, 10, 11>},
};

} // namespace

TEST(BlocsDeclares, FormeCommune) {
    for (const CasBloc &c : cas) {
        SCOPED_TRACE(c.Nom);
        c.Verifier();
    }
}
