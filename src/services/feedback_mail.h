#pragma once
// The feedback-mail texts in the player's language.

#include "services/service_host.h"

namespace qv::svc {

class FeedbackMail {
  public:
    explicit FeedbackMail(ServiceHost& host) : host_(host) {}
    void ContactDetails();

  private:
    ServiceHost& host_;
};

} // namespace qv::svc
